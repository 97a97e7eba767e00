// Renders the current screen offscreen to a PNG, with no display (the driver's `screenshot`).
#pragma once

#include <string>

#include "platform/screen.h"

namespace app {

bool WriteScreenshot(platform::Screen& screen, const std::string& path, int width, int height,
                     std::string& error);

}  // namespace app
