// Where the scene renderer's triangles and glyph lines go.
//
// Provides: `Canvas`, a target that draws coloured or textured triangles (SDL vertices: position,
// colour, texture coordinate), copies of textures at their size or stretched over a whole-pixel
// rectangle, and filled rectangles, inside a clip rectangle; two of them:
// - an SDL renderer canvas, which hands everything to SDL_RenderGeometry (the window, on the GPU);
// - a surface canvas, an exact software rasteriser onto a 32-bit ARGB surface: pixel centres
//   sampled against the real edges (no snapping), shared edges drawn once (top-left rule),
//   colours and texture coordinates interpolated, pictures filtered bilinearly (once per drawn
//   size), blended over what is there in 8-bit whole numbers (onto a transparent surface, the
//   colours come out multiplied by their alpha, ready to be laid over another). Offscreen
//   screenshots and windows without a GPU renderer use it.
// Leaves out: what is drawn (SceneRenderer) and presenting.
#pragma once

#include <SDL.h>

#include <memory>

namespace platform::sdl {

// A picture or a line of text in the form its canvas draws fastest.
class CanvasTexture {
 public:
  virtual ~CanvasTexture() = default;
  int width = 0, height = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void OutputSize(int& width, int& height) const = 0;
  // Makes a texture from a surface of any format; the surface stays the caller's.
  virtual std::unique_ptr<CanvasTexture> CreateTexture(SDL_Surface* surface) = 0;
  // Null: the whole output.
  virtual void SetClip(const SDL_Rect* clip) = 0;
  // `drawn_size`, when known, is the size in pixels the texture is stretched over: the software
  // canvas then filters the picture once to that size and takes its texels as they are.
  virtual void Triangles(const SDL_Vertex* vertices, int vertex_count, const int* indices,
                         int index_count, CanvasTexture* texture, SDL_Point drawn_size) = 0;
  // Copies a texture to `dst` (its own size), each texel multiplied by `tint`.
  virtual void Copy(CanvasTexture& texture, SDL_Rect dst, SDL_Color tint) = 0;
  // Draws a texture scaled to fill `dst` (filtered bilinearly), each texel multiplied by `tint`.
  virtual void Stretch(CanvasTexture& texture, SDL_Rect dst, SDL_Color tint) = 0;
  // Fills `dst` with a colour, blended by its alpha.
  virtual void Fill(SDL_Rect dst, SDL_Color colour) = 0;
};

std::unique_ptr<Canvas> MakeRendererCanvas(SDL_Renderer* renderer);
// `target` must be SDL_PIXELFORMAT_ARGB8888 and outlive the canvas (or be replaced first).
class SurfaceCanvas;
std::unique_ptr<SurfaceCanvas> MakeSurfaceCanvas(SDL_Surface* target);

class SurfaceCanvas : public Canvas {
 public:
  virtual void SetTarget(SDL_Surface* target) = 0;
  // While measuring nothing is drawn; `Touched` is then the smallest rectangle holding every
  // pixel the calls since would have changed, inside their clips but not inside the target
  // (no clip: the whole plane).
  virtual void SetMeasuring(bool measuring) = 0;
  virtual SDL_Rect Touched() const = 0;
  // Whether the calls measured were one that makes every pixel of `Touched` opaque whatever lay
  // under it (a plain opaque fill, an opaque picture copied untinted): what was drawn before is
  // hidden there.
  virtual bool TouchedOpaquely() const { return false; }
};

}  // namespace platform::sdl
