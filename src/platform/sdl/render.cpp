#include "platform/sdl/render.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/sdl/canvas.h"
#include "platform/sdl/scene_renderer.h"

namespace platform::sdl {

void FitSceneToOutput(ui::Scene& scene, int width, int height) {
  const ui::Vec2 frame = scene.reference_frame();
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  if (frame.y > 0 && width > 0 && height > 0) {
    float scale = h / frame.y;
    if (w / scale < frame.y) scale = w / frame.y;
    scale = std::max(scale, kSmallestScale);
    scene.SetRootSize({w / scale, h / scale});
    ui::Transform mapping;
    mapping.scale = {scale, scale};
    scene.SetScreenMapping(mapping);
    return;
  }
  const ui::Vec2 root = scene.root().rect.size;
  const float reference_height = root.y > 0 ? root.y : h;
  const float scale = height > 0 ? h / reference_height : 1;
  scene.SetRootSize({w / scale, reference_height});
  ui::Transform mapping;
  mapping.scale = {scale, scale};
  scene.SetScreenMapping(mapping);
}

namespace {

// Writes an opaque ARGB surface as an 8-bit RGB PNG. Screenshots are written often and read
// rarely: the fastest deflate level with the "up" filter costs a few milliseconds at 1920x1080
// and still packs the flat areas of a screen well.
bool WritePng(SDL_Surface* surface, const std::string& path, std::string& error) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "screenshot: cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> row(static_cast<size_t>(surface->w) * 3);
  bool ok = png && info;
  if (ok && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface->w),
                 static_cast<png_uint_32>(surface->h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_set_compression_strategy(png, Z_RLE);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    for (int y = 0; y < surface->h; ++y) {
      const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                        static_cast<size_t>(y) * surface->pitch);
      for (int x = 0; x < surface->w; ++x) {
        row[3 * x] = static_cast<png_byte>(src[x] >> 16);
        row[3 * x + 1] = static_cast<png_byte>(src[x] >> 8);
        row[3 * x + 2] = static_cast<png_byte>(src[x]);
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
  } else {
    ok = false;
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  if (std::fclose(file) != 0) ok = false;
  if (!ok) {
    error = "screenshot: cannot write " + path;
    std::remove(path.c_str());
  }
  return ok;
}

}  // namespace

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
      SDL_Surface* fresh =
          SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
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
    const ui::Vec2 root_size = scene.root().rect.size;
    const ui::Transform mapping = scene.screen_mapping();
    FitSceneToOutput(scene, width, height);
    drawer->DrawRetained(scene, *canvas, surface, 0xff000000u);
    scene.SetRootSize(root_size);
    scene.SetScreenMapping(mapping);
    return true;
  }
};

OffscreenRenderer::OffscreenRenderer(std::string data_dir) : impl_(std::make_unique<Impl>()) {
  impl_->data_dir = std::move(data_dir);
}

OffscreenRenderer::~OffscreenRenderer() = default;

bool OffscreenRenderer::Render(ui::Scene& scene, int width, int height, Pixels& out,
                               std::string& error) {
  if (!impl_->Draw(scene, width, height, error)) return false;
  SDL_Surface* s = impl_->surface;
  out.width = s->w;
  out.height = s->h;
  out.argb.resize(static_cast<size_t>(s->w) * s->h);
  for (int y = 0; y < s->h; ++y) {
    std::memcpy(&out.argb[static_cast<size_t>(y) * s->w],
                static_cast<const Uint8*>(s->pixels) + y * s->pitch, static_cast<size_t>(s->w) * 4);
  }
  return true;
}

bool OffscreenRenderer::RenderToPng(ui::Scene& scene, int width, int height,
                                    const std::string& path, std::string& error) {
  if (!impl_->Draw(scene, width, height, error)) return false;
  return WritePng(impl_->surface, path, error);
}

bool RenderSceneToPng(ui::Scene& scene, const std::string& data_dir, int width, int height,
                      const std::string& path, std::string& error) {
  // A driver script takes one screenshot after another: the pictures, fonts and glyphs stay
  // loaded between them (for as long as they come from the same data).
  static std::unique_ptr<OffscreenRenderer> kept;
  static std::string kept_dir;
  if (!kept || kept_dir != data_dir) {
    kept = std::make_unique<OffscreenRenderer>(data_dir);
    kept_dir = data_dir;
  }
  return kept->RenderToPng(scene, width, height, path, error);
}

}  // namespace platform::sdl
