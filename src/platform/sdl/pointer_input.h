// Fingers and the mouse, as the game sees them: the touch state the map zoom reads, buttons that
// look pressed while held, and taps.
//
// Provides: `PointerInput`, fed with pointer down / move / up (the mouse is one more finger) in
// screen pixels. It keeps `TouchState` (how many are down, where the first two are, in the order
// they went down); shows the button under a lone finger as pressed while it stays there; and
// turns a press and release that did not move (within a small slop) into `Screen::TapPoint` at
// the press point. A second finger, or moving away, makes the gesture a pan or pinch, not a tap.
// Leaves out: SDL (the window turns its events into these calls) and gestures beyond taps (the
// zoom routine reads the touch state itself).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen.h"
#include "platform/touch.h"

namespace platform::sdl {

class PointerInput {
 public:
  explicit PointerInput(TouchState& touch) : touch_(touch) {}

  // How far (screen pixels) a press may wander and still be a tap.
  void set_tap_slop(float pixels) { slop_ = pixels; }

  void Down(int64_t pointer, ui::Vec2 point, Screen* screen);
  void Move(int64_t pointer, ui::Vec2 point);
  // Taps `screen` when this release ends a tap. True when it did.
  bool Up(int64_t pointer, ui::Vec2 point, Screen* screen);
  // Every pointer lifted at once, with no tap (the window lost focus).
  void CancelAll();
  // The screen the pointers were on is gone: forget its button without touching it.
  void ScreenChanged();

 private:
  struct Active {
    int64_t id;
    ui::Vec2 point;
  };
  void Publish();
  void Release();

  TouchState& touch_;
  std::vector<Active> active_;
  float slop_ = 8;
  bool tap_possible_ = false;
  ui::Vec2 tap_start_;
  ui::Ref<ui::Button> held_;
};

}  // namespace platform::sdl
