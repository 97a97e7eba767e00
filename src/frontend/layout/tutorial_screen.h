// Screen 1 until the tutorial is built: the tutorial's name over the first campaign's map and a
// way back to the main menu, so that the menu's Tutorial button never leads to a dead end.
#pragma once

#include <memory>

#include "platform/screen.h"

namespace layout {

std::unique_ptr<platform::Screen> BuildTutorialScreen(const platform::Services& services);

}  // namespace layout
