// The game in a browser tab (the browser build only): what the page and the game tell each other.
//
// Provides: the folder the page keeps in the browser's own storage for the saved game
// (`kBrowserStoreFolder`, mounted before the game starts); `MakeBrowserSyncedStore`, the store as
// the game sees it, which writes the store's file back into the browser's storage after every
// save (each committed transaction, each write outside one); `MarchlandsStopped`, which tells the
// page that the game has ended. The page itself (web/) may call `marchlands_state()`, which
// returns {"view": {"scale": S, "height": H}, "dump": D}: D the driver's dump of the running
// game's screen, S the canvas pixels per reference unit, H the canvas's height in pixels. The
// browser test reads it to find where the buttons are; its taps are the browser's own touches.
// Leaves out: everything on the desktop, where this file compiles to nothing.
#pragma once

#ifdef __EMSCRIPTEN__

#include <functional>
#include <memory>
#include <string>

#include "platform/settings_store.h"

namespace app {

inline constexpr const char* kBrowserStoreFolder = "/save";

std::unique_ptr<platform::SettingsStore> MakeBrowserSyncedStore(
    platform::SettingsStore& store, const std::function<void(const std::string&)>& report);

void MarchlandsStopped(int status);

// The dump of the running game (window_app.cpp), "{}" before it starts.
std::string RunningGameState();

}  // namespace app

#endif
