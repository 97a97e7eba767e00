// A campaign screen opened in-process on the small fixture map (or the real data), with an
// in-memory store, as the tests of the rules use it. The fixture map is the same for campaigns
// "F1180" and "V"; the rules' tests play it as "F1180", where no country lands at a new game.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/first_screen.h"
#include "core/general_scr.h"
#include "core/new_game_keys.h"
#include "diplomacy/country_scr.h"
#include "events/event_scr.h"
#include "layout/campaign_screen.h"
#include "map/army_scr.h"
#include "map/region_scr.h"
#include "platform/app.h"

namespace testing_support {

inline std::string FixtureData() {
  return std::string(MARCHLANDS_TEST_FIXTURES) + "/mini";
}
inline std::string RealData() {
  return MARCHLANDS_SOURCE_DATA;
}

class CampaignHarness {
 public:
  explicit CampaignHarness(
      std::string data_dir = FixtureData(),
      std::unique_ptr<platform::SettingsStore> with_store = platform::MakeMemoryStore(),
      platform::SystemLanguage language = platform::SystemLanguage::kEnglish)
      : store(std::move(with_store)) {
    services_.language = language;
    services_.store = store.get();
    services_.store_notice = &store_notice;
    services_.random = &random;
    services_.log = &log;
    services_.touch = &touch;
    services_.audio = audio.get();
    services_.ads = &ads;
    services_.data_dir = std::move(data_dir);
    app = std::make_unique<platform::App>(services_, app::MakeScreenFactory());
  }

  // The header keys a new game writes, as the menu writes them.
  void NewGame(const std::string& scenario, int player, const std::string& historical = "ON") {
    std::string ignored;
    WriteNewGameKeys(*store, {scenario, historical, player}, ignored);
  }

  // A new game as the menu starts one, in a language, opened and started up; false with `error`
  // set when it cannot.
  bool OpenNewGame(const std::string& scenario, int player, const std::string& language = "EN",
                   const std::string& historical = "ON") {
    NewGame(scenario, player, historical);
    store->SetString("Language", language);
    return Open();
  }

  // Opens the screen (by default that of the stored campaign) and runs its start-up to the end;
  // false with `error` set when it cannot.
  bool Open(int number = 0) {
    if (number == 0) number = app::CampaignScreenNumber(store->GetString("ScenarioID"));
    if (!app->OpenNow(number, error)) return false;
    return app->Settle(600, error);
  }

  // Time passes and a frame is drawn: what only the picture needs (the map's names, its borders)
  // is brought up to date as the window does before it draws.
  bool Frame(double seconds = 0.02) {
    if (!app->Advance(seconds, error)) return false;
    if (app->screen()) app->screen()->scene().PreDraw();
    return true;
  }

  // Both sides of a war, as every writer sets them.
  void War(int a, int b) {
    country(a).C_Wars[b] = "YES";
    country(b).C_Wars[a] = "YES";
  }
  // An army made for a test: with its move for this turn, a troop limit of its own, and counted.
  ArmyScr& PlacedArmy(int region_index, int owner, int32_t troops, int32_t limit = 1000) {
    ArmyScr* army = region(region_index).CreateArmy(owner, troops);
    army->Arm_TroopsLimit = limit;
    army->Arm_MovementCounts = 1;
    g().Countries_Armies[owner] += 1;
    return *army;
  }
  // The kinds of the events in the list, in list order.
  std::vector<std::string> EventKinds() {
    std::vector<std::string> kinds;
    for (const auto& child : g().Events_List->children()) {
      if (auto* e = child->record_as<EventScr>()) kinds.push_back(e->Eve_ID);
    }
    return kinds;
  }

  layout::CampaignScreen& screen() { return *static_cast<layout::CampaignScreen*>(app->screen()); }
  GeneralScr& g() { return screen().general(); }
  RegionScr& region(int i) { return *g().Region(i); }
  CountryScr& country(int i) { return *g().Country(i); }

  std::unique_ptr<platform::SettingsStore> store;
  platform::RandomSource random{1};
  platform::Log log;
  platform::StoreNotice store_notice;
  platform::TouchState touch;
  std::unique_ptr<platform::Audio> audio = platform::MakeSilentAudio();
  platform::ScriptedAdService ads;
  std::unique_ptr<platform::App> app;
  std::string error;

 private:
  platform::Services services_;
};

// Every invariant of the world state that a turn must keep.
inline void ExpectInvariants(GeneralScr& g) {
  const size_t c = g.Countries_GOB.size();
  for (const auto* table : {&g.Countries_Gold, &g.Countries_Food, &g.Countries_Recruits,
                            &g.Countries_Regions, &g.Countries_Armies, &g.Countries_Troops,
                            &g.C_Diplo_Trade_Rejected, &g.C_Diplo_Food_Accepted}) {
    EXPECT_EQ(table->size(), c);
  }
  EXPECT_EQ(g.Regions_AbleForAttack.size(), g.Regions_IMG.size());
  std::vector<int32_t> armies(c, 0);
  for (int32_t r = 0; r < g.RegionCount(); ++r) {
    RegionScr& region = *g.Region(r);
    EXPECT_EQ(region.Reg_ID, r);
    EXPECT_GE(region.Reg_Owner, 0);
    EXPECT_LT(region.Reg_Owner, static_cast<int32_t>(c));
    EXPECT_GE(region.Reg_Garrison, 0);
    EXPECT_LE(region.Reg_Garrison, region.Reg_GarrisonLimit);
    if (ArmyScr* a = region.Army()) {
      EXPECT_EQ(a->InnedRegion.Get(), &region);
      EXPECT_GE(a->Arm_Troops, 0);
      EXPECT_LE(a->Arm_Troops, a->Arm_TroopsLimit);
      EXPECT_GE(a->Arm_Owner, 0);
      EXPECT_LT(a->Arm_Owner, static_cast<int32_t>(c));
      if (a->Arm_Owner >= 0 && a->Arm_Owner < static_cast<int32_t>(c)) armies[a->Arm_Owner] += 1;
    }
  }
  EXPECT_EQ(g.Countries_Armies, armies);
  for (size_t k = 0; k < c; ++k) {
    const CountryScr& country = *g.Country(static_cast<int32_t>(k));
    EXPECT_EQ(country.CountryID, static_cast<int32_t>(k));
    EXPECT_EQ(country.C_Attitude.size(), c);
    EXPECT_GE(g.Countries_Gold[k], 0);
    EXPECT_LE(g.Countries_Gold[k], g.Limit_of_Gold);
    EXPECT_GE(g.Countries_Food[k], 0);
    EXPECT_LE(g.Countries_Food[k], g.Limit_of_Food);
    EXPECT_GE(g.Countries_Recruits[k], 0);
    EXPECT_LE(g.Countries_Recruits[k], g.Limit_of_Recruits);
  }
  EXPECT_GE(g.Player_ID, 0);
  EXPECT_LT(g.Player_ID, static_cast<int32_t>(c));
  EXPECT_EQ(g.TheNext_SelectedCountry, g.Player_ID);
}

inline void ExpectInvariants(CampaignHarness& h) {
  ExpectInvariants(h.g());
}

}  // namespace testing_support
