// Drawing the scene graph with SDL2: to a window's renderer, or offscreen to a PNG file.
//
// Provides: `SceneRenderer`, which draws a scene (tinted pictures from data/images, polygons
// triangulated once and cached, text through SDL_ttf with a font that has Cyrillic, buttons with
// pressed and non-interactive looks, hidden objects skipped, clipped areas) onto an SDL renderer;
// `RenderSceneToPng`, the same onto an offscreen surface, saved as PNG.
// Leaves out: input and the frame loop (the window app).
#pragma once

#include <string>

#include "platform/ui.h"

namespace platform::sdl {

// Draws `scene` at `width` x `height` pixels (the reference frame scaled to fit, match height)
// and writes a PNG. `data_dir` holds images/ and fonts/.
bool RenderSceneToPng(ui::Scene& scene, const std::string& data_dir, int width, int height,
                      const std::string& path, std::string& error);

}  // namespace platform::sdl
