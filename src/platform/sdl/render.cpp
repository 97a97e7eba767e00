#include "platform/sdl/render.h"

namespace platform::sdl {

bool RenderSceneToPng(ui::Scene&, const std::string&, int, int, const std::string&, std::string& error) {
  error = "screenshot: the renderer is not built yet";
  return false;
}

}  // namespace platform::sdl
