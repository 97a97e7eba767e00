// What the window app asks the device: its language and the folder for the game's saved data.
//
// Provides: `PreferredLanguage` (the first of SDL's preferred locales, read with
// `platform::LanguageFromLocale`), `PrefStorePath` (the settings file in SDL's per-user data
// folder for this game), `ProgramFolder` (where the program file is).
// Leaves out: region formats and currencies; the game needs only the language.
#pragma once

#include <string>
#include <string_view>

#include "platform/system_language.h"

namespace platform::sdl {

SystemLanguage PreferredLanguage();
// "<user data folder>/marchlands/settings.db", the folder created; "" when there is none.
std::string PrefStorePath();
// The folder the running program was started from, however it was started (a desktop launcher
// gives no path in argv[0]); "" when the system cannot tell.
std::string ProgramFolder();

}  // namespace platform::sdl
