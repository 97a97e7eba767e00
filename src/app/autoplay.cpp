/*
 * Sets up a new game in a driver's store, opens its campaign screen and ends turns until the turn
 * limit or a winner, optionally letting a bot act before each one. The game's own state is the
 * only source for the report: wars are compared from turn to turn, region owners only between
 * start and finish. A failure at any point goes to err and returns 2, so lines for the turns
 * already played may stand in out without a summary.
 */
#include "app/autoplay.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <vector>

#include "app/driver.h"
#include "app/first_screen.h"
#include "app/simple_bot.h"
#include "core/victory.h"
#include "diplomacy/country_scr.h"
#include "layout/campaign_screen.h"
#include "map/region_scr.h"

namespace app {
namespace {

// Which pairs of countries are at war, pair (a, b) with a < b at a * count + b.
std::vector<bool> WarPairs(GeneralScr& g) {
  const int32_t n = g.CountryCount();
  // Slots with a >= b stay false, so each war is counted once. With five countries the pair (1, 3)
  // is at 1 * 5 + 3 = 8.
  std::vector<bool> pairs(static_cast<size_t>(n * n), false);
  for (int32_t a = 0; a < n; ++a) {
    for (int32_t b = a + 1; b < n; ++b)
      pairs[static_cast<size_t>(a * n + b)] = g.Country(a)->AtWar(b);
  }
  return pairs;
}

int Wars(const std::vector<bool>& pairs) {
  return static_cast<int>(std::count(pairs.begin(), pairs.end(), true));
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
  // Without a seed the run uses 1, so it is repeatable as well.
  run.seed = options.seed.value_or(1);
  run.data_dir = options.data_dir;
  run.store_path = options.store_path;
  run.watched = false;
  auto driver = Driver::Create(run, error);
  if (!driver) {
    err << "marchlands: " << error << "\n";
    return 2;
  }
  platform::App& app = driver->app();
  // The new game and the language go into the store before the campaign screen is opened on it.
  if (!WriteNewGame(*app.services().store, {options.scenario, options.player, options.historical},
                    error)) {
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
  g.All_Computer = options.all_computer;
  const std::vector<int32_t> start = Owners(g);
  std::vector<bool> wars = WarPairs(g);
  int started = 0, ended = 0;
  int played = 0;
  int winner = -1;
  std::optional<SimpleBot> bot;
  if (options.bot == "simple") bot.emplace(*driver, g);
  int first_army = -1;
  // With a limit of zero or less no turn is played, and the summary still follows.
  while (played < options.turns && winner < 0) {
    if (bot) {
      if (std::string e = bot->PlayTurn(); !e.empty()) {
        err << "marchlands: turn " << played + 1 << ": the simple strategy: " << e << "\n";
        return 2;
      }
      // The turn in hand is not yet counted in played, hence the + 1; once set, the value is kept.
      if (first_army < 0 && bot->armies_hired() > 0) first_army = played + 1;
    }
    screen->RunOperation("TheNext_Act");
    if (!app.Settle(600, error)) {
      err << "marchlands: turn " << played + 1 << ": " << error << "\n";
      return 2;
    }
    ++played;
    // A war that began and ended within one turn is not seen; the computer keeps a war for
    // several turns, so the counts are close.
    const std::vector<bool> now = WarPairs(g);
    // Each pair is compared with its state a turn earlier: false then true adds one to started,
    // true then false one to ended, and an unchanged pair adds nothing.
    for (size_t p = 0; p < now.size(); ++p) {
      started += now[p] && !wars[p];
      ended += !now[p] && wars[p];
    }
    wars = now;
    out << "turn " << g.CurrentingTurn - 1 << ": regions " << Counts(g.Countries_Regions)
        << ", wars " << Wars(wars) << ", events " << g.Eves_Count << "\n";
    winner = Winner(g.Scenario_ID, options.player, g.Countries_Regions);
  }
  // The turn in which the strategy hired its first army, for the balance table (0: none).
  if (bot) out << "bot: first army in turn " << std::max(first_army, 0) << "\n";
  const std::vector<int32_t> end = Owners(g);
  int changed = 0;
  // Only the first and last owners count: a region lost and retaken adds nothing, one taken
  // several times and ending with a new owner adds one.
  for (size_t r = 0; r < end.size(); ++r) changed += end[r] != start[r];
  out << "summary: " << played << " turns, "
      << (winner < 0 ? std::string("no winner")
                     : "winner " + std::to_string(winner) + " " + g.Countries_Names[winner])
      << ", " << changed << " regions changed hands, regions " << Counts(g.Countries_Regions)
      << ", wars started " << started << ", ended " << ended << "\n";
  return 0;
}

}  // namespace app
