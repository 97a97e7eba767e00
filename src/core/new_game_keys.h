// The keys that start a new game: the choice of campaign, country and start, and the header that
// tells the campaign screen to set the game up afresh on opening.
#pragma once

#include <cstdint>
#include <string>

#include "platform/settings_store.h"

struct NewGameKeys {
  std::string ScenarioID;            // "V", "F1180" or "R"
  std::string ScenarioOffOn = "ON";  // "ON" historical start, "OFF" plain
  int32_t PlayerID = 1;
};

// Writes the ten keys in the menu's order, in one transaction: a process killed half-way leaves
// the old game or the new one whole, never a new campaign over the old game's events or regions.
// False with the store's reason when nothing was written.
bool WriteNewGameKeys(platform::SettingsStore& store, const NewGameKeys& keys, std::string& error);
