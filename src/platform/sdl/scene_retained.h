// What the scene renderer keeps from one retained frame to the next (scene_retained.cpp).
#pragma once

#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "platform/sdl/scene_renderer.h"

namespace platform::sdl {

// The runs of objects in drawing order: before the layer, in it, after it, and from the first
// veil over the whole frame after it on (drawn straight onto the frame).
enum Run { kBase, kLayer, kTop, kOver, kRuns };

struct SceneRenderer::Retained {
  struct Entry {
    const ui::Object* object = nullptr;
    uint64_t key = 0;
    SDL_Rect bounds{0, 0, 0, 0};  // what the object covers (layer: not cut by the layer's clip)
    SDL_Rect clip{0, 0, 0, 0};    // its ancestors' clip (layer: inside the layer's)
    ui::Color shade;
    bool opaque = false;  // every pixel of `bounds` is drawn opaque, whatever lies under it
  };

  SDL_Surface* frame = nullptr;
  int width = 0, height = 0;
  Uint32 backdrop = 0;
  SDL_Surface* layer = nullptr;
  SDL_Surface* top = nullptr;  // the last run, when there is a layer
  // Where the top may hold anything but clear pixels: the top is drawn, cleared and read only
  // there, so that the memory under the rest of it is never touched (the bar and a few buttons
  // leave most of the frame empty).
  std::vector<SDL_Rect> top_drawn;
  std::vector<Entry> before[kRuns], now[kRuns];
  // The walk's matching of objects with the last frame's: where each was, which are matched, and
  // the place after the last one kept.
  std::unordered_map<const ui::Object*, size_t> index[kRuns];
  std::vector<bool> matched[kRuns];
  size_t next[kRuns] = {};
  std::vector<SDL_Rect> changed[kRuns];  // per run, in output pixels
  std::vector<SDL_Rect> frame_changed;
  // The layer as drawn last: its object, its clip, where its content was put.
  ui::RefBase layer_owner;
  SDL_Rect layer_clip{0, 0, 0, 0};
  int snap_x = 0, snap_y = 0;
  bool snapped = false;
  ui::Vec2 nudge{0, 0};
  // The walk's state.
  const ui::Object* layer_object = nullptr;
  Run run = kTop;

  ~Retained() {
    FreeKeptSurface(layer);
    FreeKeptSurface(top);
  }
  // A surface of clear pixels whose memory is taken from the system only where it is drawn.
  static SDL_Surface* MakeKeptSurface(int w, int h);
  static void FreeKeptSurface(SDL_Surface*& s);
};

}  // namespace platform::sdl
