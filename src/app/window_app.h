// The game in a window: the desktop program (and, the same code, the phone app).
//
// Provides: `RunWindowApp`, which opens the window, builds the same App as the headless driver
// (settings store, random draws, log echoed to standard error, touch, sound, adverts, data folder)
// with the store in the user's data folder unless one is named, opens the first screen and runs the
// frame loop until the player closes the window or the game quits. The loop sleeps until input
// or the next routine is due, so an idle game uses no processor time, and advances the game by
// the real time between frames.
// Leaves out: SDL itself (src/platform/sdl does the window, drawing, input events and sound).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/first_screen.h"
#include "app/keys.h"
#include "platform/screen.h"

namespace app {

struct WindowOptions {
  std::string store_path;  // empty: $MARCHLANDS_STORE, else the user's data folder
  std::optional<uint64_t> seed;
  std::string data_dir;
  int width = 1560, height = 720;  // window points
  bool fullscreen = false;
  std::optional<NewGameChoice> new_game;
};

// Returns the program's exit status.
int RunWindowApp(const WindowOptions& options);

}  // namespace app
