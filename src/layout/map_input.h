// What a screen with a campaign map takes from the window beyond taps and touches: the mouse
// wheel, which zooms the map about the cursor, and the keys that move it. (Fingers reach the map
// through the touch state: one finger pans it, two will pinch it.)
#pragma once

#include "platform/ui.h"

namespace layout {

class MapInput {
 public:
  virtual ~MapInput() = default;
  // `notches` turned away from the user zoom in, towards the user zoom out; `screen_point` is the
  // cursor, in screen pixels, which stays over the same place of the map.
  virtual void Wheel(ui::Vec2 screen_point, float notches) = 0;
  // Moves the map by a distance in screen pixels (the arrow keys), keeping it in the window.
  virtual void PanBy(ui::Vec2 screen_delta) = 0;
};

}  // namespace layout
