#include "platform/sdl/png_file.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace platform::sdl {
namespace {

void Fail(png_structp png, png_const_charp message) {
  auto* error = static_cast<std::string*>(png_get_error_ptr(png));
  *error = message;
  png_longjmp(png, 1);
}

void Warn(png_structp, png_const_charp) {}

// Decodes `file` into a new surface. Kept apart from LoadPng so that nothing with a destructor
// lives across the setjmp.
SDL_Surface* Decode(FILE* file, std::string& error) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, Fail, Warn);
  if (!png) {
    error = "out of memory";
    return nullptr;
  }
  png_infop info = png_create_info_struct(png);
  SDL_Surface* volatile surface = nullptr;
  png_bytep* volatile rows = nullptr;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    if (surface) SDL_FreeSurface(surface);
    delete[] rows;
    return nullptr;
  }
  if (!info) png_error(png, "out of memory");
  png_init_io(png, file);
  png_read_info(png, info);
  // As the samples stand (no gamma applied), 8 bits each, red, green, blue and alpha.
  png_set_strip_16(png);
  png_set_packing(png);
  png_set_expand(png);  // palettes, low-bit greys, tRNS
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info),
                    height = png_get_image_height(png, info);
  if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4)
    png_error(png, "an unexpected pixel layout");
  surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32,
                                           SDL_PIXELFORMAT_RGBA32);
  if (!surface) png_error(png, SDL_GetError());
  rows = new png_bytep[height];
  for (png_uint_32 y = 0; y < height; ++y)
    rows[y] = static_cast<png_bytep>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  delete[] rows;
  return surface;
}

}  // namespace

SDL_Surface* LoadPng(const std::string& path, std::string& error) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    error = "cannot open " + path;
    return nullptr;
  }
  unsigned char signature[8] = {};
  SDL_Surface* surface = nullptr;
  if (std::fread(signature, 1, sizeof signature, file) != sizeof signature ||
      png_sig_cmp(signature, 0, sizeof signature) != 0) {
    error = path + " is not a PNG";
  } else {
    // The messages libpng fails with are copied into `error` before it jumps back.
    std::string reason;
    std::fseek(file, 0, SEEK_SET);
    surface = Decode(file, reason);
    if (!surface) error = path + ": " + reason;
  }
  std::fclose(file);
  return surface;
}

}  // namespace platform::sdl
