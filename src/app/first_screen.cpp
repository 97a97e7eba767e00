#include "app/first_screen.h"

namespace app {

int CampaignScreenNumber(const std::string& scenario) {
  if (scenario == "V") return 2;
  if (scenario == "F1180") return 3;
  if (scenario == "R") return 4;
  return 0;
}

void WriteNewGame(platform::SettingsStore& store, const NewGameChoice& choice) {
  store.SetString("ScenarioID", choice.scenario);
  store.SetString("ScenarioOffOn", choice.historical ? "ON" : "OFF");
  store.SetInt("PlayerID", choice.player);
  store.SetString("SaveAfterTurn", "NO");
  store.SetInt("CurrentingTurn", 1);
  store.SetString("AdAllowed", "YES");
  store.SetString("StopBake", "NO");
  store.SetString("StopMine", "NO");
  store.SetString("StopCamp", "NO");
  store.SetInt("EvesCount", 0);
}

int ChooseFirstScreen(platform::SettingsStore& store, const std::optional<NewGameChoice>& requested) {
  if (requested) {
    WriteNewGame(store, *requested);
    return CampaignScreenNumber(requested->scenario);
  }
  const int stored = CampaignScreenNumber(store.GetString("ScenarioID"));
  if (stored != 0 && store.HasKey("SaveAfterTurn")) return stored;
  WriteNewGame(store, {"V", 1, true});
  return 2;
}

}  // namespace app
