/*
 * Turns pointer events into the shared touch state, one pressed button and taps. active_ keeps the
 * pointers in the order they went down, and each change to it is published. Down arms a tap, a
 * second pointer or a long move disarms it, and Up delivers it if it is still armed.
 */
#include "platform/sdl/pointer_input.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

void PointerInput::Publish() {
  touch_.count = static_cast<int>(active_.size());
  // Slots without a pointer are reset, so a lifted finger leaves no stale position behind.
  for (int i = 0; i < 2; ++i) {
    touch_.position[i] = i < static_cast<int>(active_.size()) ? active_[i].point : ui::Vec2{};
  }
}

void PointerInput::Release() {
  if (ui::Button* b = held_.Get()) b->pressed = false;
  held_ = nullptr;
}

void PointerInput::Down(int64_t pointer, ui::Vec2 point, Screen* screen) {
  auto it = std::find_if(active_.begin(), active_.end(), [pointer](const Active& a) { return a.id == pointer; });
  if (it != active_.end()) {
    it->point = point;
  } else {
    active_.push_back({pointer, point});
  }
  Publish();
  Release();
  tap_possible_ = active_.size() == 1 && screen && !screen->InputBlocked();
  if (!tap_possible_) return;
  tap_start_ = point;
  auto* button = dynamic_cast<ui::Button*>(screen->scene().HitTest(point));
  if (button && button->interactable) {
    button->pressed = true;
    held_ = button;
  }
}

void PointerInput::Move(int64_t pointer, ui::Vec2 point) {
  auto it = std::find_if(active_.begin(), active_.end(), [pointer](const Active& a) { return a.id == pointer; });
  if (it == active_.end()) return;
  it->point = point;
  Publish();
  if (tap_possible_ && std::hypot(point.x - tap_start_.x, point.y - tap_start_.y) > slop_) {
    tap_possible_ = false;
    Release();
  }
}

bool PointerInput::Up(int64_t pointer, ui::Vec2 point, Screen* screen) {
  auto it = std::find_if(active_.begin(), active_.end(), [pointer](const Active& a) { return a.id == pointer; });
  if (it == active_.end()) return false;
  // The release point counts as a last move, so a jump beyond the slop on release spoils the tap.
  Move(pointer, point);
  active_.erase(std::find_if(active_.begin(), active_.end(), [pointer](const Active& a) { return a.id == pointer; }));
  Publish();
  const bool tap = tap_possible_ && active_.empty() && screen;
  tap_possible_ = false;
  Release();
  // Called last, with the gesture state already cleared, so a tap that changes the screen finds
  // nothing held.
  if (tap) screen->TapPoint(tap_start_);
  return tap;
}

void PointerInput::CancelAll() {
  active_.clear();
  Publish();
  tap_possible_ = false;
  Release();
}

void PointerInput::ScreenChanged() {
  held_ = nullptr;
  tap_possible_ = false;
}

}  // namespace platform::sdl
