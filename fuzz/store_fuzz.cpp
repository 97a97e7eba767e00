// Fuzz target: a store's key/value rows as a hand-edited or damaged save holds them, loaded by a
// campaign screen that then plays one end of turn. Each input line is "KEY VALUE"; a value that is
// a whole number is stored as one, anything else as text. Loading either sets the save aside or
// plays it within the game's bounds; it never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/parse.h"
#include "layout/campaign_screen.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  auto driver = FuzzDriver();
  platform::App& app = driver->app();
  platform::SettingsStore& store = *app.services().store;
  for (std::string_view line : InputLines(data, size, SIZE_MAX)) {
    const size_t blank = line.find(' ');
    const std::string key(line.substr(0, blank));
    const std::string value(blank == std::string_view::npos ? std::string_view()
                                                            : line.substr(blank + 1));
    int32_t number = 0;
    if (app::ParseWhole<int32_t>(value, number, INT32_MIN, INT32_MAX)) {
      store.SetInt(key, number);
    } else {
      store.SetString(key, value);
    }
  }

  std::string error;
  const int screen = store.GetString("ScenarioID") == "V" ? 2 : 3;
  if (!app.OpenNow(screen, error) || !app.Settle(600, error)) std::abort();
  if (app.screen()->number() != screen) return 0;  // the save was set aside
  auto& general = static_cast<layout::CampaignScreen*>(app.screen())->general();
  if (!general.DataLoadedBool) return 0;  // no game in the store: nothing was loaded
  if (!app.screen()->RunOperation("TheNext_Act") || !app.Settle(600, error)) std::abort();
  for (int32_t k = 0; k < general.CountryCount(); ++k) {
    if (general.Countries_Gold[k] < 0 || general.Countries_Gold[k] > general.Limit_of_Gold)
      std::abort();
  }
  return 0;
}
