// Which screen the window app opens first, and writing a new game's header as the main menu does.
#pragma once

#include <optional>
#include <string>

#include "core/new_game_keys.h"
#include "platform/settings_store.h"
#include "platform/system_language.h"

namespace app {

struct NewGameChoice {
  std::string scenario;  // "V", "F1180" or "R"
  int player = 1;
  bool historical = true;
};

// The screen of a campaign by its code: 2 V, 3 F1180, 4 R; 0 for anything else.
int CampaignScreenNumber(const std::string& scenario);

// Writes the keys of a new game as the main menu does, in one transaction; the old game's other
// keys stay but are no longer read. False with the store's reason when nothing was written.
bool WriteNewGame(platform::SettingsStore& store, const NewGameChoice& choice, std::string& error);

// The main menu; with --new (for development), that new game's campaign screen, its keys written
// first, and the language chosen as the menu's first start would (stored, else the device's, else
// English) when none is stored. -1 with the reason when the keys cannot be written.
int ChooseFirstScreen(platform::SettingsStore& store, const std::optional<NewGameChoice>& requested,
                      std::string& error,
                      platform::SystemLanguage device = platform::SystemLanguage::kEnglish);

}  // namespace app
