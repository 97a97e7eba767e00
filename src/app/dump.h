// The driver's dump: the whole state of the current screen as one JSON document.
#pragma once

#include <string>

#include "platform/app.h"

namespace app {

// The window the screen is laid out for, in window pixels (the driver's `window`).
struct WindowShape {
  int width = 1920, height = 1080;
};

std::string DumpState(const platform::App& app, WindowShape window = {});

}  // namespace app
