// The keyboard's keys as the game's keys: which SDL key stands for which game key.
//
// Provides: `GameKey` (the driver's name of the game key a key press stands for, "" for none:
// Enter, Escape and the phone's back button, the arrows and W A S D, + and −, F1 and ?), and
// `GameKeyRepeats` (whether holding the key down repeats it: moving and zooming the map).
// Leaves out: what the keys do (src/app/keys.cpp), full screen (the window).
#pragma once

#include <SDL.h>

#include <string_view>

namespace platform::sdl {

const char* GameKey(const SDL_Keysym& key);
bool GameKeyRepeats(std::string_view name);

}  // namespace platform::sdl
