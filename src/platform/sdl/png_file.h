// Reading PNG files into SDL surfaces.
//
// Provides: `LoadPng`, any PNG (palette, grey, 16-bit, with or without alpha) decoded by libpng
// as 8-bit RGBA. The game's pictures are PNGs only: a general image library would load half a
// dozen codecs' shared libraries besides (JPEG, TIFF, WebP…) into every window.
// Leaves out: writing (the driver's screenshots are written in render.cpp).
#pragma once

#include <SDL.h>

#include <string>

namespace platform::sdl {

// An SDL_PIXELFORMAT_RGBA32 surface (bytes r, g, b, a) the caller frees, or null with the reason.
SDL_Surface* LoadPng(const std::string& path, std::string& error);

}  // namespace platform::sdl
