#include "platform/sdl/render.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>

#include "platform/sdl/canvas.h"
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

struct OffscreenRenderer::Impl {
  std::string data_dir;
  bool ttf_started = false;
  SDL_Surface* surface = nullptr;
  std::unique_ptr<SurfaceCanvas> canvas;
  std::unique_ptr<SceneRenderer> drawer;

  ~Impl() {
    drawer.reset();
    canvas.reset();
    if (surface) SDL_FreeSurface(surface);
    if (ttf_started) TTF_Quit();
  }

  // Draws into `surface`, made or remade at the asked size.
  bool Draw(ui::Scene& scene, int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
      error = "screenshot: bad size " + std::to_string(width) + " " + std::to_string(height);
      return false;
    }
    if (!ttf_started) {
      if (TTF_Init() != 0) {
        error = std::string("screenshot: cannot start the text renderer: ") + TTF_GetError();
        return false;
      }
      ttf_started = true;
      IMG_Init(IMG_INIT_PNG);
    }
    if (!surface || surface->w != width || surface->h != height) {
      SDL_Surface* fresh = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
      if (!fresh) {
        error = std::string("screenshot: cannot make an offscreen surface: ") + SDL_GetError();
        return false;
      }
      if (surface) SDL_FreeSurface(surface);
      surface = fresh;
      if (canvas) canvas->SetTarget(surface);
    }
    if (!canvas) canvas = MakeSurfaceCanvas(surface);
    if (!drawer) {
      drawer = std::make_unique<SceneRenderer>(*canvas, data_dir, nullptr);
      if (!drawer->CheckFonts(error)) {
        error = "screenshot: " + error;
        drawer.reset();
        return false;
      }
    }
    SDL_FillRect(surface, nullptr, 0xff000000u);
    const ui::Vec2 root_size = scene.root().rect.size;
    const ui::Transform mapping = scene.screen_mapping();
    FitSceneToOutput(scene, width, height);
    drawer->Draw(scene);
    scene.SetRootSize(root_size);
    scene.SetScreenMapping(mapping);
    return true;
  }
};

OffscreenRenderer::OffscreenRenderer(std::string data_dir) : impl_(std::make_unique<Impl>()) {
  impl_->data_dir = std::move(data_dir);
}

OffscreenRenderer::~OffscreenRenderer() = default;

bool OffscreenRenderer::Render(ui::Scene& scene, int width, int height, Pixels& out, std::string& error) {
  if (!impl_->Draw(scene, width, height, error)) return false;
  SDL_Surface* s = impl_->surface;
  out.width = s->w;
  out.height = s->h;
  out.argb.resize(static_cast<size_t>(s->w) * s->h);
  for (int y = 0; y < s->h; ++y) {
    std::memcpy(&out.argb[static_cast<size_t>(y) * s->w], static_cast<const Uint8*>(s->pixels) + y * s->pitch,
                static_cast<size_t>(s->w) * 4);
  }
  return true;
}

bool OffscreenRenderer::RenderToPng(ui::Scene& scene, int width, int height, const std::string& path,
                                    std::string& error) {
  if (!impl_->Draw(scene, width, height, error)) return false;
  if (IMG_SavePNG(impl_->surface, path.c_str()) != 0) {
    error = "screenshot: cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

bool RenderSceneToPng(ui::Scene& scene, const std::string& data_dir, int width, int height,
                      const std::string& path, std::string& error) {
  OffscreenRenderer renderer(data_dir);
  return renderer.RenderToPng(scene, width, height, path, error);
}

}  // namespace platform::sdl
