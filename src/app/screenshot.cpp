#include "app/screenshot.h"

#include "platform/sdl/render.h"

namespace app {

bool WriteScreenshot(platform::Screen& screen, const std::string& path, int width, int height,
                     std::string& error) {
  return platform::sdl::RenderSceneToPng(screen.scene(), screen.services().data_dir, width, height, path,
                                         error);
}

}  // namespace app
