// Drawing the scene graph offscreen (no display needed), and fitting a scene to an output.
//
// Provides: `FitSceneToOutput`, the mapping every backend uses (the reference height fills the
// output height, the root's width follows the output's shape); `OffscreenRenderer`, which draws
// scenes with the software canvas into pixels or a PNG file and keeps its caches and its last frame
// between frames (only what changed is drawn again);
// `RenderSceneToPng`, the driver's `screenshot` (a fast-compressed RGB PNG; the pictures and
// fonts stay loaded from one screenshot to the next). The drawing itself is
// `SceneRenderer` (scene_renderer.h), shared with the window.
// Leaves out: input and the frame loop (the window app). This header includes no SDL, so screen
// tests can check the pixels of their screens.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace platform::sdl {

// The smallest on-screen size, in pixels, of the smallest text the layouts draw: the troop counts
// on army tokens at their smallest are 17.6 reference pixels high, so a reference pixel is never
// drawn smaller than 12 / 17.6 screen pixels.
inline constexpr float kSmallestTextPixels = 12;
inline constexpr float kSmallestTextReference = 17.6f;
inline constexpr float kSmallestScale = kSmallestTextPixels / kSmallestTextReference;

// Scales the scene to the output and sets the root's size, in reference pixels, to the output's
// shape; sets the scene's screen mapping. With a reference frame (1920 x 1080) the frame's
// height fills the output's height on landscape outputs; on outputs narrower than square the
// frame's height fills the width instead (a phone held upright shows a root 1080 wide and taller
// than it is wide); and a reference pixel never shrinks below `kSmallestScale` screen pixels, so
// that small windows get a smaller root rather than unreadable text. Without a frame the root's
// height fills the output's; a root without a height is drawn one to one.
void FitSceneToOutput(ui::Scene& scene, int width, int height);
// The screen pixels per reference pixel that `FitSceneToOutput` gives a scene laid out in `frame`
// (whose height is above zero) on an output of `width` x `height` pixels.
float FrameScale(ui::Vec2 frame, int width, int height);

// An image in memory: rows top to bottom, each pixel 0xAARRGGBB.
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint32_t> argb;
  uint32_t At(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
  // Which renderer's frame the pixels hold, and which of its frames (OffscreenRenderer::Render).
  const void* filled_by = nullptr;
  uint64_t filled_frame = 0;
};

class OffscreenRenderer {
 public:
  // `data_dir` holds images/ and fonts/.
  explicit OffscreenRenderer(std::string data_dir);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  // Draws `scene` at `width` x `height` pixels over opaque black. The scene's root size and
  // mapping are left as they were. False (with the reason) when the fonts cannot be opened.
  // `out`, when it holds this renderer's frame before this one (and its pixels were not written
  // to since), gets only the rectangles that changed.
  bool Render(ui::Scene& scene, int width, int height, Pixels& out, std::string& error);
  bool RenderToPng(ui::Scene& scene, int width, int height, const std::string& path,
                   std::string& error);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

bool RenderSceneToPng(ui::Scene& scene, const std::string& data_dir, int width, int height,
                      const std::string& path, std::string& error);

}  // namespace platform::sdl
