// The keys a desktop player expects, whatever the window: what each one does on the screen.
//
// Provides: `Key`, the game's keys (the window turns SDL's keys into these, the driver's `key`
// command takes their names); `PressKey`, which does what the key means on the current screen:
// Enter ends the turn where a finger could tap the button, Escape closes the topmost panel or
// opens the pause menu, the arrows (or W A S D) move the map, + and − zoom it about the window's
// middle, F1 (or ?) shows and hides the key help. While the computer plays no key does anything;
// while the key help is open only the keys that close it do. Full screen (F11) is the window's
// own business.
// Leaves out: SDL (src/platform/sdl/window.cpp reads the keyboard).
#pragma once

#include <optional>
#include <string_view>

#include "platform/screen.h"

namespace app {

enum class Key { kEnter, kEscape, kLeft, kRight, kUp, kDown, kZoomIn, kZoomOut, kHelp };

// The key of a driver name: enter, escape, left, right, up, down, plus, minus, help.
std::optional<Key> KeyByName(std::string_view name);

void PressKey(platform::Screen& screen, Key key);

// The Enter key: taps the end-of-turn button where a finger would, if it is shown, interactive
// and not under a panel.
void PressEndOfTurn(platform::Screen& screen);

}  // namespace app
