// Builds the game's screens by number: 0 menu, 1 tutorial, 2 V, 3 F1180, 4 R.
#pragma once

#include <memory>
#include <string>

#include "platform/screen.h"

namespace layout {

// The reference frame every layout is drawn in; the window scales it, matching height.
inline constexpr float kReferenceWidth = 1920;
inline constexpr float kReferenceHeight = 1080;

// Null (with the reason in `error`) when the screen's data cannot be loaded.
std::unique_ptr<platform::Screen> BuildScreen(const platform::Services& services, int number,
                                              std::string& error);

}  // namespace layout
