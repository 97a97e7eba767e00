#include "app/screenshot.h"

#include "platform/sdl/render.h"

namespace app {

// The screen is arranged for the picture's shape (the bar's rows, the cards' sizes), drawn, and
// then put back as it was, so that a screenshot changes nothing the game or the dump sees.
bool WriteScreenshot(platform::Screen& screen, const std::string& path, int width, int height,
                     std::string& error) {
  ui::Scene& scene = screen.scene();
  const ui::Vec2 root = scene.root().rect.size;
  const ui::Transform mapping = scene.screen_mapping();
  platform::sdl::FitSceneToOutput(scene, width, height);
  screen.Arrange();
  const bool written = platform::sdl::RenderSceneToPng(scene, screen.services().data_dir, width,
                                                       height, path, error);
  scene.SetRootSize(root);
  scene.SetScreenMapping(mapping);
  screen.Arrange();
  return written;
}

}  // namespace app
