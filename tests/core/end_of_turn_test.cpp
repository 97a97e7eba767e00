#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/dump.h"
#include "core/victory.h"
#include "events/event_scr.h"
#include "support/campaign_harness.h"
#include "support/store_wrappers.h"

namespace {

using testing_support::CampaignHarness;
using testing_support::ExpectInvariants;

// Keeps only these three sections of the dump, so a difference elsewhere in it cannot fail the
// comparison after a reload.
nlohmann::json Records(const platform::App& app) {
  auto doc = nlohmann::json::parse(app::DumpState(app));
  return {{"countries", doc["countries"]}, {"regions", doc["regions"]}, {"events", doc["events"]}};
}

class EndOfTurnTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.OpenNewGame("F1180", 1, "EN", "ON")) << h.error; }
  // A failed ASSERT leaves only this helper, not the test that called it, so the test's later
  // checks still run.
  void EndTurn() {
    ASSERT_TRUE(h.screen().RunOperation("TheNext_Act"));
    ASSERT_TRUE(h.app->Settle(600, h.error)) << h.error;
  }
  CampaignHarness h;
};

TEST_F(EndOfTurnTest, ATurnBlocksInputPaysSavesAndHandsBack) {
  GeneralScr& g = h.g();
  g.Notice("nofoodforarmy");  // last turn's notice
  ASSERT_TRUE(h.screen().RunOperation("TheNext_Act"));
  // The old notice is gone as soon as the operation returns, before any time has passed.
  EXPECT_TRUE(h.EventKinds().empty());
  EXPECT_TRUE(h.screen().InputBlocked());
  EXPECT_FALSE(g.TheNextButton->interactable);
  EXPECT_FALSE(g.MainResources_Gob->shown());
  const int32_t gold = g.Countries_Gold[1];
  // The turn's first wait is over at 0.1 s, but the computer countries still have their pauses to
  // take, so input must stay blocked.
  ASSERT_TRUE(h.app->Advance(0.1, h.error));
  EXPECT_TRUE(h.screen().InputBlocked());
  ASSERT_TRUE(h.app->Settle(600, h.error));
  EXPECT_FALSE(h.screen().InputBlocked());
  EXPECT_TRUE(g.TheNextButton->interactable);
  EXPECT_TRUE(g.MainResources_Gob->shown());
  // A loose bound, since income and upkeep both move the gold: only a loss of 1000 or more fails.
  EXPECT_GT(g.Countries_Gold[1], gold - 1000);

  EXPECT_EQ(h.store->GetString("SaveAfterTurn"), "YES");
  // The counter is raised before the save, so the store names the turn about to be played, not the
  // one just ended.
  EXPECT_EQ(h.store->GetInt("CurrentingTurn"), 2);
  EXPECT_EQ(h.store->GetInt("EvesCount"), static_cast<int32_t>(h.EventKinds().size()));
  // Equal only if the save comes after the turn's last change to the player's gold.
  EXPECT_EQ(h.store->GetInt("C_Gold1"), g.Countries_Gold[1]);
  EXPECT_EQ(h.store->GetString("RegHasArmy1"), "YES");
  EXPECT_EQ(h.store->GetInt("RegTroops1"), h.region(1).Army()->Arm_Troops);
  EXPECT_EQ(h.region(1).Army()->Arm_MovementCounts, 1);
  EXPECT_EQ(g.MainShield_Color->color, g.Countries_Colors[1]);
  ExpectInvariants(h);
}

// The turn must end at 0.1 + 3 x 0.15 = 0.55 s: still blocked at 0.549 s, free one millisecond
// later. A pause for landless France would move the end to 0.70 s.
TEST(EndOfTurnPacingTest, EachLivingComputerCountryTakesItsPause) {
  CampaignHarness h;
  h.NewGame("F1180", 1, "OFF");  // no army can move in the first turn
  ASSERT_TRUE(h.Open()) << h.error;
  ASSERT_TRUE(h.screen().RunOperation("TheNext_Act"));
  // 0.1 s, then 0.15 s for each of the three computer countries with land (France has none).
  ASSERT_TRUE(h.app->Advance(0.549, h.error));
  EXPECT_TRUE(h.screen().InputBlocked());
  ASSERT_TRUE(h.app->Advance(0.001, h.error));
  EXPECT_FALSE(h.screen().InputBlocked());
}

TEST_F(EndOfTurnTest, TenTurnsKeepTheInvariantsAndAReloadRestoresTheSavedState) {
  // Away from the map data, so that a region key missing from the save shows after the reload.
  RegionScr& built = h.region(0);  // the map data: Bake, Null, Mine and a garrison of 5
  built.Reg_Build_1 = "Camp";
  built.Reg_Build_2 = "Bake";
  built.Reg_Build_3 = "Camp";
  built.Reg_Garrison = 9;
  h.region(5).Reg_Owner = 3;  // England's in the map data
  h.region(5).Recheck_Owner();
  for (int turn = 0; turn < 10; ++turn) {
    EndTurn();
    ExpectInvariants(h);
  }
  // A new game starts at turn 1, so ten ends of turn lead to 11.
  EXPECT_EQ(h.store->GetInt("CurrentingTurn"), 11);
  // Taken from memory before reopening, so a value that was never written to the store, or is not
  // read back from it, shows up as a difference.
  const nlohmann::json saved = Records(*h.app);
  ASSERT_TRUE(h.Open()) << h.error;
  EXPECT_EQ(h.g().CurrentingTurn, 11);
  EXPECT_EQ(Records(*h.app), saved);
}

TEST_F(EndOfTurnTest, ARegionFlagWithoutItsArmyReadsNoAfterTheTurn) {
  RegionScr& r = h.region(2);
  r.Reg_HasArmy = "YES";  // no army object stands there
  EndTurn();
  EXPECT_EQ(r.Reg_HasArmy, "NO");
  // The flag has to be mended before the save; otherwise the stale YES would come back with the
  // next load.
  EXPECT_EQ(h.store->GetString("RegHasArmy2"), "NO");
}

TEST_F(EndOfTurnTest, DefeatComesBackWhileTheDiplomacyBlockerIsShown) {
  GeneralScr& g = h.g();
  // These are all the player's regions, and Recheck_Owner brings the count down to 0 at once,
  // without waiting for an end of turn.
  for (int r : {0, 1, 5}) {
    h.region(r).Reg_Owner = 3;
    h.region(r).Recheck_Owner();
  }
  ASSERT_EQ(g.Countries_Regions[1], 0);
  EndTurn();
  EXPECT_EQ(h.EventKinds(), (std::vector<std::string>{"GDefeat"}));
  // With this flag set, the next turn raises no second defeat notice although the player still has
  // no land.
  g.General_DefeatVictoryShown = true;  // the player chose to continue
  EndTurn();
  EXPECT_TRUE(h.EventKinds().empty());
  // The blocker counts only while it is seen: it and every panel holding it are shown.
  for (ui::Object* o = g.DIP_BlockActins.Get(); o; o = o->parent()) o->SetShown(true);
  EndTurn();
  EXPECT_EQ(h.EventKinds(), (std::vector<std::string>{"GDefeat"}));
  // One, not two: notices of earlier turns are cleared, not added up.
  EXPECT_EQ(h.store->GetInt("EvesCount"), 1);
}

// Counts are listed by country index. In V, player 0 wins with {5, 0, 3, 0, 2}, but not with {4,
// 0, 0, 0, 0}, one region short though nobody else holds land, nor with {5, 1, 0, 0, 1}, where
// England still has a region.
TEST(VictoryTest, OneRowOfEachScenarioTable) {
  CampaignHarness h;
  h.NewGame("F1180", 1);
  ASSERT_TRUE(h.Open()) << h.error;
  GeneralScr& g = h.g();
  struct Case {
    const char* scenario;
    int32_t player;
    std::vector<int32_t> regions;
    bool won;
  } cases[] = {
      {"V", 0, {5, 0, 3, 0, 2}, true},  // England and Scotland gone
      {"V", 0, {5, 1, 0, 0, 1}, false},      {"V", 0, {4, 0, 0, 0, 0}, false},
      {"V", 1, {0, 7, 2, 0, 0}, true},       {"V", 1, {0, 7, 0, 1, 0}, false},
      {"V", 2, {0, 3, 5, 0, 0}, true},       {"V", 3, {0, 0, 0, 7, 5}, true},
      {"V", 4, {0, 0, 1, 3, 7}, false},      {"F1180", 0, {17, 0, 0, 0, 0}, true},
      {"F1180", 0, {20, 0, 0, 1, 0}, false}, {"F1180", 3, {0, 5, 5, 7, 5}, true},
      {"F1180", 2, {1, 0, 9, 0, 0}, false},  {"R", 0, {17, 0, 0, 0, 0}, true},
      {"R", 1, {0, 13, 5, 5, 5}, true},      {"R", 2, {0, 9, 6, 2, 2}, true},
      {"R", 3, {0, 9, 6, 4, 2}, false},      {"R", 4, {0, 9, 6, 2, 6}, true},
      {"R", 4, {1, 9, 6, 2, 9}, false},
  };
  for (const Case& c : cases) {
    g.Scenario_ID = c.scenario;
    g.Player_ID = c.player;
    // Replaces the counts without touching the map, so nothing may recount the regions before
    // PlayerHasWon reads them.
    g.Countries_Regions = c.regions;
    EXPECT_EQ(g.PlayerHasWon(), c.won) << c.scenario << " player " << c.player;
  }
}

// Autoplay names the watched country when it meets its row together with others, as its player
// would see it; otherwise the first by index, and -1 while nobody has won.
TEST(VictoryTest, WinnerIsTheWatchedCountryFirst) {
  struct Case {
    const char* scenario;
    int32_t watched;
    std::vector<int32_t> regions;
    int32_t winner;
  } cases[] = {
      {"F1180", 3, {0, 8, 5, 12, 12}, 3},   // Champagne holds 7 too
      {"F1180", 4, {0, 8, 5, 12, 12}, 4},   //
      {"F1180", 2, {0, 8, 5, 12, 12}, 1},   // Burgundy has 5: the first count with 7
      {"F1180", 0, {0, 8, 5, 12, 12}, 1},   //
      {"F1180", 1, {3, 8, 5, 12, 12}, -1},  // the crown still stands
      {"V", 2, {0, 7, 5, 0, 0}, 2},         //
      {"V", 4, {0, 7, 5, 0, 0}, 1},         //
  };
  // Watching settles only who is named: {0, 8, 5, 12, 12} gives 3, 4 or 1 depending on the watched
  // country, and one that misses its own row gets no preference.
  for (const Case& c : cases) {
    EXPECT_EQ(Winner(c.scenario, c.watched, c.regions), c.winner)
        << c.scenario << " watching " << c.watched;
  }
}

// A store that refuses one key on demand, as a full disk would.
class FailingStore final : public testing_support::ForwardingStore {
 public:
  FailingStore() : ForwardingStore(platform::MakeMemoryStore()) {}
  // Only this one key is refused while writes to the others still succeed, so a save that is not
  // all or nothing would leave a mix of two turns.
  bool SetInt(std::string_view k, int32_t v) override {
    if (armed && k == "RegGarrison2") return false;
    return ForwardingStore::SetInt(k, v);
  }
  std::string LastError() const override { return armed ? "disk full" : ""; }
  bool armed = false;
};

TEST(SaveFailureTest, AFailedSaveIsReportedAndLeavesThePreviousTurnWhole) {
  auto failing = std::make_unique<FailingStore>();
  FailingStore* store = failing.get();
  CampaignHarness h(testing_support::FixtureData(), std::move(failing));
  h.NewGame("F1180", 1);
  ASSERT_TRUE(h.Open()) << h.error;
  ASSERT_TRUE(h.screen().RunOperation("TheNext_Act"));
  ASSERT_TRUE(h.app->Settle(600, h.error));
  ASSERT_EQ(store->GetInt("CurrentingTurn"), 2);
  const int32_t gold = store->GetInt("C_Gold1");
  h.g().Countries_Gold[1] = gold + 500;
  store->armed = true;
  ASSERT_TRUE(h.screen().RunOperation("TheNext_Act"));
  ASSERT_TRUE(h.app->Settle(600, h.error));
  EXPECT_EQ(store->GetInt("CurrentingTurn"), 2);
  EXPECT_EQ(store->GetInt("C_Gold1"), gold);
  // The chronicle, too, keeps no entry for the turn that was not stored.
  EXPECT_EQ(h.g().Chronicle_Regions[1].size(), 2u);
  EXPECT_EQ(store->GetString("ChronicleRegions1"), "3,3");
  EXPECT_EQ(h.g().save_error, "disk full");
  ASSERT_FALSE(h.log.lines().empty());
  EXPECT_EQ(h.log.lines().back(), "the game could not be saved: disk full");
}

}  // namespace

namespace {

TEST(SaveKillTest, AProcessKilledDuringTheSaveLeavesThePreviousTurn) {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / ("marchlands-kill-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / "settings.db").string();
  ASSERT_TRUE(testing_support::KillWhenPaused(
      [&](int ready_fd) {
        auto store = std::make_unique<testing_support::PausingStore>(
            platform::OpenSqliteStore(path, [](const std::string&) {}), "RegGarrison3", ready_fd);
        testing_support::PausingStore* pausing = store.get();
        pausing->armed = false;
        CampaignHarness h(testing_support::FixtureData(), std::move(store));
        h.NewGame("F1180", 1);
        if (!h.Open()) _exit(3);
        h.screen().RunOperation("TheNext_Act");
        h.app->Settle(600, h.error);  // turn 1 saved whole
        {
          std::ofstream turn1(dir / "turn1.txt");
          for (int r = 0; r < 6; ++r) turn1 << h.region(r).Reg_Garrison << "\n";
        }
        for (int r = 0; r < 6; ++r) h.region(r).Reg_Garrison = 1;
        pausing->armed = true;
        h.screen().RunOperation("TheNext_Act");
        h.app->Settle(600, h.error);  // never returns: killed inside the save
      },
      [&] {
        // While it lives, the paused game holds its store: a second copy is refused.
        std::vector<std::string> reports;
        EXPECT_EQ(
            platform::OpenSqliteStore(path, [&](const std::string& m) { reports.push_back(m); }),
            nullptr);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_THAT(reports[0], ::testing::HasSubstr("is in use by another copy of the game"));
      }));

  // Killed, it holds nothing: the next start opens the store.

  CampaignHarness h(testing_support::FixtureData(),
                    platform::OpenSqliteStore(path, [](const std::string&) {}));
  ASSERT_TRUE(h.Open()) << h.error;
  EXPECT_EQ(h.g().CurrentingTurn, 2);
  EXPECT_EQ(h.store->GetInt("CurrentingTurn"), 2);
  std::ifstream turn1(dir / "turn1.txt");
  for (int r = 0; r < 6; ++r) {
    int32_t garrison = -1;
    turn1 >> garrison;
    EXPECT_EQ(h.region(r).Reg_Garrison, garrison)
        << r;  // the first turn's, not the 1 of the lost one
  }
  fs::remove_all(dir);
}

}  // namespace
