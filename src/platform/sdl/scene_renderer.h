// Draws a scene graph onto a canvas (the window's GPU renderer, or the software one over a
// surface).
//
// Provides: `SceneRenderer::Draw`, which draws the shown objects in tree order (children over
// their parent, later siblings over earlier ones): images as tinted pictures or plain fills, with
// rounded corners and outlines; polygons (map regions) triangulated once per object and cached,
// so that recolouring a region only rewrites vertex colours; text through SDL_ttf with the game's
// DejaVu Serif, aligned in its rectangle, with a halo and several lines (a line wider than its
// rectangle breaks at spaces); buttons darker while pressed and tinted while not interactive,
// with their captions and icons; clipped areas. Every edge is antialiased with a one-pixel
// fringe. Pictures, glyph lines, wrapped lines and fonts are cached; entries that go unused for a
// while are dropped.
// Leaves out: fitting the scene to the output (`FitSceneToOutput` in render.h), clearing and
// presenting (the caller's).
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/sdl/canvas.h"
#include "platform/sdl/geometry.h"
#include "platform/ui.h"

namespace platform::sdl {

class SceneRenderer {
 public:
  // `report` hears about missing pictures and fonts, once each.
  // The canvas must outlive the renderer; so must nothing else.
  SceneRenderer(Canvas& canvas, std::string data_dir,
                std::function<void(const std::string&)> report);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Draws the scene with its current screen mapping.
  void Draw(const ui::Scene& scene);

  // Draws the scene into `frame` (the canvas's target between calls), keeping what it can of the
  // last call's pixels: only where objects changed is drawn again. The largest clipped part of
  // the scene (the map) is drawn apart, into a layer of its own, and shifted when it was only
  // moved (a pan); its content is then placed on whole pixels. `canvas` must be the renderer's
  // own. Returns the rectangles of `frame` that changed (a new frame or size: the whole).
  const std::vector<SDL_Rect>& DrawRetained(const ui::Scene& scene, SurfaceCanvas& canvas,
                                            SDL_Surface* frame, Uint32 backdrop);

  // Heard, while `Draw` draws, before every shown object draws itself: lets a check tell which
  // object the canvas calls that follow belong to. Empty: nobody listens.
  void SetDrawObserver(std::function<void(const ui::Object&)> observer) {
    observer_ = std::move(observer);
  }

  // Whether the game's fonts can be opened; false with the reason otherwise.
  bool CheckFonts(std::string& error);

  // The cached polygon meshes (one per shaped object drawn lately).
  size_t CachedPolygons() const { return polygons_.size(); }

 private:
  struct Picture;
  struct PolygonEntry;
  struct Retained;
  struct TextLine {
    std::unique_ptr<CanvasTexture> texture;
    uint64_t last_used = 0;
  };
  struct FontEntry {
    TTF_Font* font = nullptr;
    uint64_t last_used = 0;
  };
  using TextKey = std::tuple<bool, int, int, std::string>;  // bold, pixel size, outline, line
  using FontKey = std::tuple<bool, int, int>;               // bold, pixel size, outline
  using WrapKey = std::tuple<bool, int, int, std::string>;  // bold, pixel size, box width, line
  struct WrapEntry {
    std::vector<std::string> lines;
    uint64_t last_used = 0;
  };

  // `shade` multiplies everything drawn for the object and its children (a pressed button).
  void DrawObject(const ui::Object& object, ui::Color shade);
  // The object itself, without its children.
  void DrawSelf(const ui::Object& object, ui::Color shade);
  // The shade an object hands to its children.
  static ui::Color ChildShade(const ui::Object& object, ui::Color shade);
  // An object's mapping to the output, moved by the current layer's nudge.
  ui::Transform World(const ui::Object& object) const;
  SDL_Rect ClipRect(const ui::Object& object) const;
  void DrawImage(const ui::Image& image, ui::Color color, ui::Color shade);
  void DrawPolygon(const ui::Image& image, ui::Color color, ui::Color outline,
                   const ui::Transform& world);
  void DrawText(const ui::Text& text, ui::Color shade);
  // `shift` moves every vertex (not the texture coordinates, which follow the mesh).
  void Submit(const Mesh& mesh, ui::Color color, CanvasTexture* texture, ui::Vec2 uv_origin,
              ui::Vec2 uv_size, ui::Vec2 shift = {0, 0});
  CanvasTexture* PictureTexture(const std::string& name, float drawn_size);
  TTF_Font* Font(bool bold, int size, int outline);
  CanvasTexture* Line(bool bold, int size, int outline, const std::string& line);
  // A line too wide for its box, broken at spaces into lines that fit.
  const std::vector<std::string>& Wrapped(TTF_Font* font, bool bold, int size, int width,
                                          const std::string& line);
  bool Visible(ui::Vec2 min, ui::Vec2 max) const;
  void PushClip(const ui::Object& object);
  void PopClip();
  void Sweep();
  void ReportOnce(const std::string& message);

  Canvas& canvas_;
  std::string data_dir_;
  std::function<void(const std::string&)> report_;
  std::function<void(const ui::Object&)> observer_;
  std::vector<std::string> reported_;
  uint64_t frame_ = 0;
  int output_w_ = 0, output_h_ = 0;
  std::vector<SDL_Rect> clips_;
  std::map<std::string, std::unique_ptr<Picture>> pictures_;
  std::unordered_map<const ui::Object*, std::unique_ptr<PolygonEntry>> polygons_;
  std::map<TextKey, TextLine> lines_;
  std::map<FontKey, FontEntry> fonts_;
  std::map<WrapKey, WrapEntry> wraps_;
  Mesh mesh_;                         // scratch
  std::vector<SDL_Vertex> vertices_;  // scratch
  std::vector<int> indices_;          // scratch: the triangles handed on
  // Scratch: a mesh vertex's place in `vertices_`, valid where its stamp is the current one.
  std::vector<int> remap_;
  std::vector<uint32_t> remap_stamp_;
  uint32_t stamp_ = 0;
  ui::Vec2 nudge_{0, 0};    // added to every mapping: puts a layer's content on whole pixels
  bool measuring_ = false;  // the canvas only measures: shapes may report their box instead
  std::unique_ptr<Retained> retained_;
};

}  // namespace platform::sdl
