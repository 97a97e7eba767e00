/*
 * Maps a campaign code to its screen and prepares the store before that screen opens: the new
 * game's keys first, then the language.
 */
#include "app/first_screen.h"

namespace app {

int CampaignScreenNumber(const std::string& scenario) {
  if (scenario == "V") return 2;
  if (scenario == "F1180") return 3;
  if (scenario == "R") return 4;
  return 0;
}

bool WriteNewGame(platform::SettingsStore& store, const NewGameChoice& choice, std::string& error) {
  return WriteNewGameKeys(store, {choice.scenario, choice.historical ? "ON" : "OFF", choice.player},
                          error);
}

int ChooseFirstScreen(platform::SettingsStore& store, const std::optional<NewGameChoice>& requested,
                      std::string& error, platform::SystemLanguage device) {
  if (!requested) return 0;
  if (!WriteNewGame(store, *requested, error)) return -1;
  // The campaign skips the menu: without a language its every label would be empty.
  const std::string language = store.GetString("Language");
  // Anything stored other than EN or RU counts as no language and is replaced; every device
  // language but Russian gives EN.
  if (language != "EN" && language != "RU") {
    store.SetString("Language", device == platform::SystemLanguage::kRussian ? "RU" : "EN");
  }
  return CampaignScreenNumber(requested->scenario);
}

}  // namespace app
