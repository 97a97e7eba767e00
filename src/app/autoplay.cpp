#include "app/autoplay.h"

#include <ostream>
#include <vector>

#include "app/driver.h"
#include "app/first_screen.h"
#include "core/victory.h"
#include "diplomacy/country_scr.h"
#include "frontend/layout/campaign_screen.h"
#include "map/region_scr.h"

namespace app {
namespace {

int Wars(GeneralScr& g) {
  int wars = 0;
  for (int32_t a = 0; a < g.CountryCount(); ++a) {
    for (int32_t b = a + 1; b < g.CountryCount(); ++b) wars += g.Country(a)->AtWar(b);
  }
  return wars;
}

std::vector<int32_t> Owners(GeneralScr& g) {
  std::vector<int32_t> owners;
  for (int32_t r = 0; r < g.RegionCount(); ++r) owners.push_back(g.Region(r)->Reg_Owner);
  return owners;
}

std::string Counts(const std::vector<int32_t>& v) {
  std::string s;
  for (size_t i = 0; i < v.size(); ++i) s += (i ? " " : "") + std::to_string(v[i]);
  return s;
}

}  // namespace

int RunAutoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& err) {
  std::string error;
  RunOptions run;
  run.seed = options.seed.value_or(1);
  run.data_dir = options.data_dir;
  auto driver = Driver::Create(run, error);
  if (!driver) {
    err << "marchlands: " << error << "\n";
    return 2;
  }
  platform::App& app = driver->app();
  if (!WriteNewGame(*app.services().store, {options.scenario, options.player, options.historical}, error)) {
    err << "marchlands: " << error << "\n";
    return 2;
  }
  app.services().store->SetString("Language", "EN");
  if (!app.OpenNow(CampaignScreenNumber(options.scenario), error) || !app.Settle(600, error)) {
    err << "marchlands: " << error << "\n";
    return 2;
  }
  auto* screen = static_cast<layout::CampaignScreen*>(app.screen());
  GeneralScr& g = screen->general();
  const std::vector<int32_t> start = Owners(g);
  int played = 0;
  int winner = -1;
  while (played < options.turns && winner < 0) {
    screen->RunOperation("TheNext_Act");
    if (!app.Settle(600, error)) {
      err << "marchlands: turn " << played + 1 << ": " << error << "\n";
      return 2;
    }
    ++played;
    out << "turn " << g.CurrentingTurn - 1 << ": regions " << Counts(g.Countries_Regions) << ", wars " << Wars(g)
        << ", events " << g.Eves_Count << "\n";
    for (int32_t k = 0; k < g.CountryCount() && winner < 0; ++k) {
      if (CountryHasWon(g.Scenario_ID, k, g.Countries_Regions)) winner = k;
    }
  }
  const std::vector<int32_t> end = Owners(g);
  int changed = 0;
  for (size_t r = 0; r < end.size(); ++r) changed += end[r] != start[r];
  out << "summary: " << played << " turns, "
      << (winner < 0 ? std::string("no winner") : "winner " + std::to_string(winner) + " " + g.Countries_Names[winner])
      << ", " << changed << " regions changed hands, regions " << Counts(g.Countries_Regions) << "\n";
  return 0;
}

}  // namespace app
