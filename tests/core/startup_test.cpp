/*
 * Opens a campaign through the harness and checks the state that startup leaves in the general
 * tables, the countries, the regions and the panels. What is loaded depends on the store, which
 * has to be filled before the campaign is opened: the scenario, the player, the historical switch
 * and, when SaveAfterTurn is "YES", the saved keys. The first test drives the clock by hand to see
 * the steps between opening and play; the others use the harness's Open and look at the finished
 * state. The last test repeats the opening on the real data of each campaign.
 */
#include <gtest/gtest.h>

#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

// Uses OpenNow and moves the clock itself, so that the state between the steps can be seen. The
// data comes at 0.1 and the loading panel goes at 0.2; until then input stays blocked.
TEST(StartupTest, LoadsInTimedStepsAndRemovesTheLoadingPanelLast) {
  CampaignHarness h;
  h.NewGame("F1180", 2);
  ASSERT_TRUE(h.app->OpenNow(2, h.error)) << h.error;
  GeneralScr& g = h.g();
  // Opening sized the tables and started the routine; nothing is loaded yet.
  EXPECT_EQ(g.CountryCount(), 5);
  EXPECT_EQ(g.RegionCount(), 6);
  EXPECT_EQ(g.C_Diplo_Food_Accepted.size(), 5u);
  EXPECT_EQ(g.Regions_AbleForAttack.size(), 6u);
  EXPECT_EQ(g.Music, "ON");  // step 1 runs at once
  EXPECT_FALSE(g.DataLoadedBool);
  // Still the default. The game was set up for player 2, so this value cannot be mistaken for the
  // loaded one.
  EXPECT_EQ(g.Player_ID, 0);
  EXPECT_TRUE(g.Panel_Load->ShownInHierarchy());
  EXPECT_TRUE(h.screen().InputBlocked());

  // Stops just short of the step at 0.1 to show that it does not come early; the next 0.001
  // completes it.
  ASSERT_TRUE(h.app->Advance(0.099, h.error));
  EXPECT_FALSE(g.DataLoadedBool);
  ASSERT_TRUE(h.app->Advance(0.001, h.error));
  EXPECT_TRUE(g.DataLoadedBool);
  EXPECT_EQ(g.Player_ID, 2);
  EXPECT_TRUE(g.Panel_Load->ShownInHierarchy());
  ASSERT_TRUE(h.app->Advance(0.1, h.error));
  EXPECT_FALSE(g.Panel_Load->ShownInHierarchy());
  EXPECT_TRUE(g.ADs_Button->ShownInHierarchy());
  EXPECT_EQ(g.ADs_SelectedBonus, 1);
  EXPECT_FALSE(h.screen().InputBlocked());
  // The startup routine has ended and left no timed step behind.
  EXPECT_FALSE(h.screen().scheduler().HasFiniteWork());

  // Every table has one entry per country, the records know their indices.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(h.country(k).CountryID, k);
  // Tables and neighbour lists refer to countries and regions by index, so a record whose own
  // number differs from its place would be looked up wrongly.
  for (int r = 0; r < 6; ++r) EXPECT_EQ(h.region(r).Reg_ID, r);
  EXPECT_EQ(g.Countries_Players, (std::vector<std::string>{"", "", "YES", "", ""}));
  // The counts add up to the six regions of the fixture map: 0 + 3 + 1 + 1 + 1.
  EXPECT_EQ(g.Countries_Regions, (std::vector<int32_t>{0, 3, 1, 1, 1}));
  EXPECT_EQ(g.Regions_AbleForAttack, (std::vector<std::string>{"YES", "", "", "", "", "YES"}));
  EXPECT_EQ(g.Countries_Alive[0], "NO");  // the Vikings hold no land before they land
}

TEST(StartupTest, MusicSoundsAndAdvertsFollowTheStore) {
  struct Case {
    const char* music;
    const char* ads;
    const char* expect_music;
    bool ads_shown;
  } cases[] = {
      {nullptr, "YES", "ON", true},  // first start: missing means on
      {"OFF", "YES", "OFF", true},
      {"LOUD", "NO", "ON", false},  // anything else counts as missing; adverts turned off stay hidden
  };
  // Each case gets a fresh harness, so no setting stored by one case reaches the next.
  for (const Case& c : cases) {
    CampaignHarness h;
    h.NewGame("F1180", 1);
    // A null leaves both keys out of the store, which is the first-start case; an empty string
    // would be a stored value instead.
    if (c.music) {
      h.store->SetString("Music", c.music);
      h.store->SetString("Sounds", c.music);
    }
    h.store->SetString("AdAllowed", c.ads);
    ASSERT_TRUE(h.Open()) << h.error;
    EXPECT_EQ(h.g().Music, c.expect_music) << c.ads;
    EXPECT_EQ(h.g().Sounds, c.expect_music);
    EXPECT_EQ(h.g().ADs_Button->ShownInHierarchy(), c.ads_shown);
  }
}

// The "ON" passed to NewGame asks for the historical start; the next test passes "OFF" on the same
// map. The two armies expected here stand in regions 1 and 3, one for country 1 and one for
// country 3.
TEST(StartupTest, HistoricalStartKeepsTheMapDataAndCreatesItsArmies) {
  CampaignHarness h;
  h.NewGame("F1180", 1, "ON");
  ASSERT_TRUE(h.Open()) << h.error;
  GeneralScr& g = h.g();
  EXPECT_EQ(g.Countries_Armies, (std::vector<int32_t>{0, 1, 0, 1, 0}));
  ArmyScr* army = h.region(1).Army();
  ASSERT_NE(army, nullptr);
  EXPECT_EQ(army->Arm_Owner, 1);
  EXPECT_EQ(army->Arm_Troops, 120);
  // The link has to hold both ways: the region leads to its army and the army back to that same
  // region.
  EXPECT_EQ(army->InnedRegion.Get(), &h.region(1));
  // Marks whether the army is the player's, so the same map gives other values when another
  // country is played.
  EXPECT_EQ(army->Arm_Players, "YES");
  EXPECT_EQ(h.region(3).Army()->Arm_Players, "NO");
  EXPECT_EQ(g.Countries_Troops[1], 120);  // recounted for the player
  EXPECT_EQ(h.region(0).Reg_Build_1, "Bake");
  EXPECT_EQ(h.region(0).Reg_Garrison, 5);
  EXPECT_EQ(g.Countries_Gold[1], 200);  // the campaign's starting stocks
  EXPECT_EQ(g.MainGoldText->text, "200");
  EXPECT_EQ(g.MainArmyText->text, "1");
  EXPECT_EQ(g.MainShield_Color->color, g.Countries_Colors[1]);
  EXPECT_EQ(g.MainShield_Ico->picture, "flags/V_1");
}

// Mirrors the historical start: region 0 had a "Bake" and a garrison of 5, and regions 1 and 3 had
// armies, so the empty values below show that they were cleared and not merely absent from the
// map.
TEST(StartupTest, PlainStartClearsBuildingsGarrisonsAndArmiesButKeepsOwners) {
  CampaignHarness h;
  h.NewGame("F1180", 1, "OFF");
  ASSERT_TRUE(h.Open()) << h.error;
  for (int r = 0; r < 6; ++r) {
    const RegionScr& region = h.region(r);
    EXPECT_EQ(region.Reg_Build_1, "Null") << r;
    EXPECT_EQ(region.Reg_Build_3, "Null") << r;
    EXPECT_EQ(region.Reg_Garrison, 0) << r;
    EXPECT_EQ(region.Army(), nullptr) << r;
  }
  EXPECT_EQ(h.region(1).Reg_HasArmy, "NO");
  EXPECT_EQ(h.region(3).Reg_Owner, 3);
  EXPECT_EQ(h.g().Countries_Armies, (std::vector<int32_t>(5, 0)));
  // The list on the map is checked as well as the counts, since an army object could remain there
  // after its region let go of it.
  EXPECT_EQ(h.g().ArmyList->children().size(), 0u);
}

TEST(StartupTest, SavedGameRestoresCountriesRelationsRegionsAndArmies) {
  CampaignHarness h;
  h.NewGame("F1180", 2);
  auto& s = *h.store;
  // Without this flag the keys below would be ignored and a new game would start.
  s.SetString("SaveAfterTurn", "YES");
  s.SetInt("CurrentingTurn", 7);
  s.SetInt("C_Gold2", 999);
  s.SetString("C_Alive0", "NO");
  s.SetString("C_ArmyPass4", "YES");
  // The number in front is the other country and the number at the end is the one whose record is
  // filled. The alliance below is therefore stored twice, once for each side.
  s.SetInt("1CD_Attitude2", -40);  // country 2's attitude towards country 1
  s.SetString("3CD_Wars2", "YES");
  s.SetString("4CD_Alliances2", "YES");
  s.SetString("2CD_Alliances4", "YES");
  // Region 4 now belongs to Wales and holds a Welsh army; region 1's army is gone.
  const int owners[] = {1, 1, 2, 3, 2, 1};
  // Every region needs its owner written: a key missing from a save reads as zero, and 0 is itself
  // a country's index.
  for (int r = 0; r < 6; ++r) {
    const std::string i = std::to_string(r);
    s.SetInt("RegOwner" + i, owners[r]);
    s.SetString("RegHasArmy" + i, r == 4 ? "YES" : "NO");
    s.SetString("Reg1Build" + i, "Null");
    s.SetString("Reg2Build" + i, "Null");
    s.SetString("Reg3Build" + i, "Null");
  }
  s.SetInt("RegInnedArmyOwner4", 2);
  s.SetInt("RegTroops4", 130);
  s.SetInt("RegGarrison4", 25);  // above the limit of 10: clamped by the recheck
  s.SetString("Reg2Build4", "Camp");
  ASSERT_TRUE(h.Open()) << h.error;
  GeneralScr& g = h.g();
  EXPECT_EQ(g.CurrentingTurn, 7);
  EXPECT_EQ(g.Countries_Gold[2], 999);
  EXPECT_EQ(g.Countries_Food[2], 0);  // missing keys read as zero in a saved game
  EXPECT_EQ(g.Countries_ArmyPass[4], "YES");
  EXPECT_EQ(h.country(2).C_Attitude[1], -40);
  EXPECT_TRUE(h.country(2).AtWar(3));
  // The alliance rule runs before the first full recount, when only the player's regions are
  // counted: the ally is not granted pass and pact at this load.
  EXPECT_EQ(g.Countries_NonAgressionPact[4], "");
  EXPECT_EQ(h.region(4).Reg_Owner, 2);
  EXPECT_EQ(h.region(4).Reg_Garrison, 10);
  EXPECT_EQ(h.region(4).Reg_Build_2, "Camp");
  ASSERT_NE(h.region(4).Army(), nullptr);
  EXPECT_EQ(h.region(4).Army()->Arm_Troops, 130);
  EXPECT_EQ(h.region(1).Army(), nullptr);
  // Only the Welsh army in region 4 is left. The armies of the historical map must not be created
  // beside those of the save.
  EXPECT_EQ(g.Countries_Armies, (std::vector<int32_t>{0, 0, 1, 0, 0}));
  // Counted from the saved owners 1, 1, 2, 3, 2, 1: three for England, two for Wales, one for
  // Scotland and none for Ireland.
  EXPECT_EQ(g.Countries_Regions, (std::vector<int32_t>{0, 3, 2, 1, 0}));
  EXPECT_EQ(g.Countries_Alive[4], "NO");  // Ireland lost its only region: dead at the recount
  EXPECT_FALSE(h.country(2).Allied(4));  // its relations died with it
  EXPECT_EQ(h.country(4).C_Attitude, (std::vector<int32_t>(5, 0)));
}

// Fills the store by hand with a scenario, a player and some saved values, but no SaveAfterTurn.
// The gold stays at the campaign's 320 instead of 5, and region 0 stays with country 1 instead of
// 3.
TEST(StartupTest, WithoutSaveAfterTurnNothingSavedIsRead) {
  CampaignHarness h;
  h.store->SetString("ScenarioID", "V");
  h.store->SetInt("PlayerID", 3);
  h.store->SetInt("C_Gold3", 5);
  h.store->SetInt("RegOwner0", 3);
  ASSERT_TRUE(h.Open()) << h.error;
  EXPECT_EQ(h.g().Countries_Gold[3], 320);
  EXPECT_EQ(h.region(0).Reg_Owner, 1);
  EXPECT_EQ(h.g().Countries_Armies, (std::vector<int32_t>(5, 0)));  // no header, no armies
}

// The gold is changed first so that a save on leaving would show: neither the key nor the changed
// amount may be there afterwards.
TEST(StartupTest, LeavingOpensTheMenuOrQuitsWithoutSaving) {
  CampaignHarness h;
  h.NewGame("F1180", 1);
  ASSERT_TRUE(h.Open()) << h.error;
  h.g().Countries_Gold[1] = 12345;
  ASSERT_TRUE(h.screen().RunOperation("But_BackToTheMenu"));
  // The button only requests the change of screen; the app carries it out here, so the screen
  // number must not be read earlier.
  ASSERT_TRUE(h.app->ProcessPending(h.error));
  EXPECT_EQ(h.app->screen()->number(), 0);
  EXPECT_FALSE(h.store->HasKey("C_Gold1"));
  // Opens the campaign again on the same store. A gold of 200 shows that it started afresh and did
  // not keep the 12345.
  ASSERT_TRUE(h.Open()) << h.error;
  EXPECT_EQ(h.g().Countries_Gold[1], 200);
  ASSERT_TRUE(h.screen().RunOperation("But_Quit"));
  EXPECT_TRUE(h.app->quit_requested());
}

TEST(StartupTest, EveryCampaignOpensOnItsRealData) {
  for (auto [scenario, screen] : {std::pair{"V", 2}, std::pair{"F1180", 3}, std::pair{"R", 4}}) {
    CampaignHarness h(testing_support::RealData());
    h.NewGame(scenario, 1);
    // Names are looked up by language, so the language is fixed before opening for the check of
    // the country name below.
    h.store->SetString("Language", "EN");
    ASSERT_TRUE(h.Open(screen)) << h.error;
    GeneralScr& g = h.g();
    EXPECT_EQ(g.Scenario_ID, scenario);
    EXPECT_EQ(g.CountryCount(), 5);
    EXPECT_GE(g.RegionCount(), 20);
    // A region counted for no country or for two would make the sum differ from the number of
    // regions.
    int32_t total = 0;
    for (int32_t n : g.Countries_Regions) total += n;
    EXPECT_EQ(total, g.RegionCount()) << "every region belongs to exactly one country";
    EXPECT_FALSE(g.Countries_Names[1].empty());
  }
}

}  // namespace
