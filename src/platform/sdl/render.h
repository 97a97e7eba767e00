// Drawing the scene graph with SDL2: offscreen to a PNG file, and fitting a scene to an output.
//
// Provides: `FitSceneToOutput`, the mapping every backend uses (the reference height fills the
// output height, the root's width follows the output's shape); `RenderSceneToPng`, which draws a
// scene with SDL's software renderer onto an offscreen surface (no display needed) and saves it.
// The drawing itself is `SceneRenderer` (scene_renderer.h), shared with the window.
// Leaves out: input and the frame loop (the window app). This header includes no SDL.
#pragma once

#include <string>

#include "platform/ui.h"

namespace platform::sdl {

// Scales the scene so that its reference height fills `height` pixels, sets the root's width to
// the output's width in reference pixels, and sets the scene's screen mapping. A root without a
// height is drawn one to one.
void FitSceneToOutput(ui::Scene& scene, int width, int height);

// Draws `scene` at `width` x `height` pixels and writes a PNG. `data_dir` holds images/ and
// fonts/. The scene's root size and mapping are left as they were.
bool RenderSceneToPng(ui::Scene& scene, const std::string& data_dir, int width, int height,
                      const std::string& path, std::string& error);

}  // namespace platform::sdl
