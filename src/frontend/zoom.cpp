// The pinch zoom: a routine that looks at the fingers every 0.015 seconds and steps the map's
// scale whenever the distance between two fingers has grown or shrunk since the last reference.
#include <cmath>

#include "core/general_scr.h"

namespace {

constexpr double kZoomPoll = 0.015;

float FingerDistance(const platform::TouchState& touch) {
  return std::hypot(touch.position[0].x - touch.position[1].x,
                    touch.position[0].y - touch.position[1].y);
}

}  // namespace

void GeneralScr::StartMapZoom() {
  scheduler().Start(MapZoom(), routines::Kind::kEndless);
}

routines::Task GeneralScr::MapZoom() {
  bool pinching = false;
  for (;;) {
    // The fingers change only between steps of the clock. While fewer than two are down, a look
    // only forgets the reference, so one look a step is the same as one every period; during a
    // pinch each period's step of the scale counts, and the routine waits the plain period.
    if (pinching) {
      co_await routines::Wait(kZoomPoll);
    } else {
      co_await routines::Poll(kZoomPoll);
    }
    const platform::TouchState* touch = screen->services().touch;
    const int count = touch ? touch->count : 0;
    pinching = count == 2;
    if (count < 2) leghth_set = false;
    if (count == 2) {
      if (!leghth_set) {
        length_start = FingerDistance(*touch);
        leghth_set = true;
      }
      MapCloseUP();
    }
  }
}

void GeneralScr::MapCloseUP() {
  const platform::TouchState* touch = screen->services().touch;
  ui::Object* content = MapContent.Get();
  if (!touch || !content) return;
  const float d = FingerDistance(*touch);
  length_after = d;
  if (!leghth_set) return;
  ui::Vec2& scale = content->rect.scale;
  if (d > length_start && scale.x < Map_Max_Scale) {
    scale = {scale.x + Map_CloseSizeAdding, scale.y + Map_CloseSizeAdding};
    leghth_set = false;
    return;
  }
  if (d < length_start && scale.x > Map_Min_Scale) {
    scale = {scale.x - Map_CloseSizeAdding, scale.y - Map_CloseSizeAdding};
    leghth_set = false;
  }
}
