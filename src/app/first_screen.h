// Which screen the window app opens first, and writing a new game's header as the main menu does.
#pragma once

#include <optional>
#include <string>

#include "platform/settings_store.h"

namespace app {

struct NewGameChoice {
  std::string scenario;  // "V", "F1180" or "R"
  int player = 1;
  bool historical = true;
};

// The screen of a campaign by its code: 2 V, 3 F1180, 4 R; 0 for anything else.
int CampaignScreenNumber(const std::string& scenario);

// Writes the keys of a new game in the order the main menu writes them; the old game's other keys
// stay but are no longer read.
void WriteNewGame(platform::SettingsStore& store, const NewGameChoice& choice);

// Until the main menu has its own screen: with --new, a new game of that choice; else the stored
// game, continued; else a new historical game of the Vikings' campaign as England.
int ChooseFirstScreen(platform::SettingsStore& store, const std::optional<NewGameChoice>& requested);

}  // namespace app
