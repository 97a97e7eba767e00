// Touch state as the map zoom reads it: how many fingers are down and where touches 0 and 1 are,
// in screen pixels. The window backend fills it from finger (and mouse) events; the driver from
// its `touch` and `touch-up` commands.
// Leaves out: gestures; the zoom routine derives the pinch from two positions itself.
#pragma once

#include "platform/ui.h"

namespace platform {

struct TouchState {
  int count = 0;
  ui::Vec2 position[2];
};

}  // namespace platform
