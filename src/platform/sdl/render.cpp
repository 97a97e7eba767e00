#include "platform/sdl/render.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/sdl/scene_renderer.h"

namespace platform::sdl {

void FitSceneToOutput(ui::Scene& scene, int width, int height) {
  const ui::Vec2 root = scene.root().rect.size;
  const float reference_height = root.y > 0 ? root.y : static_cast<float>(height);
  const float scale = height > 0 ? static_cast<float>(height) / reference_height : 1;
  scene.SetRootSize({static_cast<float>(width) / scale, reference_height});
  ui::Transform mapping;
  mapping.scale = {scale, scale};
  scene.SetScreenMapping(mapping);
}

bool RenderSceneToPng(ui::Scene& scene, const std::string& data_dir, int width, int height,
                      const std::string& path, std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("screenshot: cannot start the text renderer: ") + TTF_GetError();
    return false;
  }
  IMG_Init(IMG_INIT_PNG);
  bool ok = false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    error = std::string("screenshot: cannot make an offscreen surface: ") + SDL_GetError();
  } else {
    SDL_FillRect(surface, nullptr, 0xff000000u);
    std::unique_ptr<SurfaceCanvas> canvas = MakeSurfaceCanvas(surface);
    SceneRenderer drawer(*canvas, data_dir, nullptr);
    if (!drawer.CheckFonts(error)) {
      error = "screenshot: " + error;
    } else {
      const ui::Vec2 root_size = scene.root().rect.size;
      const ui::Transform mapping = scene.screen_mapping();
      FitSceneToOutput(scene, width, height);
      drawer.Draw(scene);
      scene.SetRootSize(root_size);
      scene.SetScreenMapping(mapping);
      ok = IMG_SavePNG(surface, path.c_str()) == 0;
      if (!ok) error = "screenshot: cannot write " + path + ": " + IMG_GetError();
    }
  }
  if (surface) SDL_FreeSurface(surface);
  TTF_Quit();
  return ok;
}

}  // namespace platform::sdl
