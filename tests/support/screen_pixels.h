// Reading rendered pictures in the screenshot tests: colours as whole bytes, the boxes objects
// are drawn in, and counts of the pixels of a box near a colour.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/sdl/render.h"
#include "platform/ui.h"

namespace testing_support::pixels {

using platform::sdl::Pixels;

struct Rgb {
  int r, g, b;
};

inline Rgb Of(ui::Color c) {
  auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {b(c.r), b(c.g), b(c.b)};
}
inline Rgb Of(uint32_t argb) {
  return {static_cast<int>((argb >> 16) & 255), static_cast<int>((argb >> 8) & 255),
          static_cast<int>(argb & 255)};
}
inline bool Near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// An object's rectangle on screen, in pixels of the scene's current mapping.
struct Box {
  float x0, y0, x1, y1;
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
inline Box BoxOf(const ui::Object& o) {
  const ui::Transform t = o.WorldTransform();
  const ui::Vec2 a = t.Apply({0, 0}), b = t.Apply(o.LocalSize());
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Pixels of a box (clipped to the picture) that are near a colour.
inline int CountNear(const Pixels& p, const Box& box, Rgb colour, int tolerance) {
  int n = 0;
  for (int y = std::max(0, static_cast<int>(box.y0));
       y < std::min(p.height, static_cast<int>(box.y1)); ++y) {
    for (int x = std::max(0, static_cast<int>(box.x0));
         x < std::min(p.width, static_cast<int>(box.x1)); ++x) {
      n += Near(Of(p.At(x, y)), colour, tolerance);
    }
  }
  return n;
}

}  // namespace testing_support::pixels
