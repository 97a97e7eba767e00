/*
 * Checks that region and army records in a newly opened campaign, played as country 1, stay in
 * step with the widgets that show them and with the per-country tallies. A recheck test writes a
 * field directly and then calls the matching Recheck method, since the assignment alone redraws
 * nothing. The recheck brings the value into range, repaints the linked texts, colours and
 * buttons, and updates the shared totals in GeneralScr. Other tests follow armies from the copied
 * template to their destruction, the fall of a country, and the lookup of widgets by link name.
 */
#include <gtest/gtest.h>

#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

class RegionRecordsTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can use the records
  // without checking that the campaign opened. Each test gets its own harness and may leave its
  // records changed.
  void SetUp() override { ASSERT_TRUE(h.OpenNewGame("F1180", 1, "EN")) << h.error; }
  CampaignHarness h;
};

TEST_F(RegionRecordsTest, GarrisonBandsClampAndLabel) {
  RegionScr& r = h.region(0);  // limit 10
  struct Case {
    int32_t garrison;
    int32_t after;
    // A pointer to member, so the expected colour is read from the region under test and the table
    // holds no colour values of its own.
    const ui::Color RegionScr::*band;
  } cases[] = {
      {10, 10, &RegionScr::GColor_100}, {9, 9, &RegionScr::GColor_75},
      {7, 7, &RegionScr::GColor_75},    {6, 6, &RegionScr::GColor_50},
      {5, 5, &RegionScr::GColor_50},    {4, 4, &RegionScr::GColor_25},
      {2, 2, &RegionScr::GColor_25},    {1, 1, &RegionScr::GColor_0},
      {0, 0, &RegionScr::GColor_0},     {25, 10, &RegionScr::GColor_100},
      {-3, 0, &RegionScr::GColor_0},
  };
  // Both edges of the middle bands are in the table: with a limit of 10, 9 and 7 share one colour,
  // 6 and 5 the next, 4 and 2 the one below. Out of range values are clamped before the colour is
  // chosen, so 25 is stored as 10 and painted as full.
  for (const auto& c : cases) {
    r.Reg_Garrison = c.garrison;
    r.Recheck_Garrison();
    EXPECT_EQ(r.Reg_Garrison, c.after) << c.garrison;
    EXPECT_EQ(r.Reg_ShieldDefence->color, r.*c.band) << c.garrison;
    // The line reads "value/limit" and says why the add step is greyed at the limit; the
    // step stays in its place. The call-back button is never offered.
    EXPECT_EQ(r.CH_Panel_GarrisonTxt->text,
              "Garrison: " + std::to_string(c.after) + "/10" + (c.after == 10 ? "\nfull" : ""));
    EXPECT_FALSE(r.CH_Button_CallBackGarrison->shown());
    EXPECT_TRUE(r.CH_Button_AddGarrison->shown());
    EXPECT_EQ(r.CH_Button_AddGarrison->interactable, c.after < 10) << c.garrison;
  }
  // Region 2 belongs to country 2, not the player, so its add step is hidden altogether instead of
  // greyed.
  RegionScr& foreign = h.region(2);
  foreign.Recheck_Garrison();
  EXPECT_FALSE(foreign.CH_Button_AddGarrison->shown());
}

TEST_F(RegionRecordsTest, OwnerRecheckRecoloursAndShowsTheStripOnlyToThePlayer) {
  GeneralScr& g = h.g();
  RegionScr& own = h.region(0);    // three slots
  RegionScr& other = h.region(5);  // two slots
  EXPECT_EQ(own.Reg_Players, "YES");
  EXPECT_TRUE(own.SH_B_Slots->shown());
  EXPECT_TRUE(own.SH_B_Slot_3->shown());
  EXPECT_TRUE(other.SH_B_Slots->shown());
  EXPECT_FALSE(other.SH_B_Slot_3->shown());

  other.Reg_Owner = 2;
  other.Recheck_Owner();
  EXPECT_EQ(other.Reg_Players, "NO");
  EXPECT_FALSE(other.SH_B_Slots->shown());
  EXPECT_EQ(other.Image()->color, g.Countries_Colors[2]);
  EXPECT_EQ(other.Reg_ShieldColor->color, g.Countries_Colors[2]);
  EXPECT_EQ(other.Reg_Flag->picture, "flags/V_2");
  EXPECT_EQ(other.Reg_Building->picture, "buildings/V_2");
  // Indexed by country number. Country 1 drops from three regions (0, 1 and 5) to two, and country
  // 2 rises from one to two.
  EXPECT_EQ(g.Countries_Regions, (std::vector<int32_t>{0, 2, 2, 1, 1}));

  // A negative owner leaves the colours as they are.
  other.Reg_Owner = -1;
  other.Recheck_Owner();
  EXPECT_EQ(other.Image()->color, g.Countries_Colors[2]);
}

TEST_F(RegionRecordsTest, BuildingsRedrawAndCountForThePlayerOnly) {
  GeneralScr& g = h.g();
  RegionScr& r = h.region(0);  // Bake, Null, Mine
  // Start from zero, because Recheck_Buildings adds to these totals on each call and does not
  // count afresh. Two calls with one bakery and one mine therefore give 2 and twice the mine's
  // profit; code that wants a true count has to reset them first.
  g.ECO_Bake_Count_Int = g.ECO_Mine_Profit_Int = 0;
  r.Recheck_Buildings();
  r.Recheck_Buildings();
  EXPECT_EQ(g.ECO_Bake_Count_Int, 2);
  EXPECT_EQ(g.ECO_Mine_Profit_Int, 2 * r.Profit_From_Mine);
  EXPECT_EQ(r.SH_B_Slot_1->picture, "icons/bakery");
  EXPECT_EQ(r.SH_B_Slot_1->color, r.SH_B_Col_Green);
  // An empty slot still has a picture, the hammer in blue. The unknown name below leaves that same
  // hammer standing.
  EXPECT_EQ(r.SH_B_Slot_2->picture, "icons/hammer");
  EXPECT_EQ(r.SH_B_Slot_2->color, r.SH_B_Col_Blue);
  EXPECT_EQ(r.CH_Button_Build_3_Ico->picture, "icons/mine");
  r.Reg_Build_2 = "Farm";  // unknown: drawn as nothing new
  r.Recheck_Buildings();
  EXPECT_EQ(r.SH_B_Slot_2->picture, "icons/hammer");

  RegionScr& foreign = h.region(2);
  foreign.Reg_Build_1 = "Camp";
  // Compared with its earlier value, as opening the campaign may already have counted camps.
  const int32_t camps = g.ECO_Camp_Count_Int;
  foreign.Recheck_Buildings();
  EXPECT_EQ(g.ECO_Camp_Count_Int, camps);
  EXPECT_EQ(foreign.SH_B_Slot_1->color, foreign.SH_B_Col_Red);
}

TEST_F(RegionRecordsTest, ArmiesRecheckAndTheirHandlesOutliveThem) {
  GeneralScr& g = h.g();
  RegionScr& r = h.region(1);
  ArmyScr* army = r.Army();
  ASSERT_NE(army, nullptr);
  // The handle turns false when the army is destroyed, while the plain pointer would dangle. After
  // Army_Destroy only the handle may be asked.
  ui::Ref<ArmyScr> handle(army);
  EXPECT_EQ(army->Arm_ShieldColor->color, g.Countries_Colors[1]);
  EXPECT_EQ(army->Arm_Flag->picture, "flags/V_1");

  army->Arm_Troops = 400;
  army->Recheck_Troops();
  EXPECT_EQ(army->Arm_Troops, 250);
  EXPECT_EQ(army->CH_Panel_TroopsTxt->text, "Troops: 250/250\nfull");
  EXPECT_TRUE(army->CH_Button_AddTroops->shown());
  EXPECT_FALSE(army->CH_Button_AddTroops->interactable);
  EXPECT_TRUE(army->CH_Button_CallBackTroops->interactable);
  // The country total follows the clamped 250, not the 400 that was written.
  EXPECT_EQ(g.Countries_Troops[1], 250);
  army->Arm_Troops = -5;
  army->Recheck_Troops();
  EXPECT_EQ(army->Arm_Troops, 0);
  // An army keeps a hundred troops: below that the call-back step is greyed, and says so.
  EXPECT_EQ(army->CH_Panel_TroopsTxt->text, "Troops: 0/250\nkeeps 100");
  EXPECT_TRUE(army->CH_Button_CallBackTroops->shown());
  EXPECT_FALSE(army->CH_Button_CallBackTroops->interactable);
  EXPECT_TRUE(army->CH_Button_AddTroops->interactable);

  army->Arm_Owner = 3;
  army->Recheck_Owner();
  EXPECT_EQ(army->Arm_Players, "NO");
  // Given back to country 1 before the destruction, so that the army count checked afterwards is
  // the one that has to fall to 0.
  army->Arm_Owner = 1;
  army->Recheck_Owner();
  EXPECT_EQ(army->Arm_Players, "YES");

  army->Army_Destroy();
  EXPECT_FALSE(handle);
  EXPECT_EQ(r.Reg_HasArmy, "NO");
  EXPECT_EQ(r.Army(), nullptr);
  EXPECT_EQ(g.Countries_Armies[1], 0);

  // A flag that still says "YES" without an army object counts as empty.
  r.Reg_HasArmy = "YES";
  EXPECT_EQ(r.Army(), nullptr);
}

TEST_F(RegionRecordsTest, ArmiesCopiedFromTheTemplateKeepTheSharedPanel) {
  RegionScr& r = h.region(5);
  ArmyScr* army = r.CreateArmy(1, 100);
  ASSERT_NE(army, nullptr);
  EXPECT_EQ(army->owner()->parent(), h.g().ArmyList.Get());
  // Copying treats links in two ways: one to an object outside the template, like the shared
  // panel, is kept, while one to an object inside it, like the flag, must point at the copy's own
  // child.
  EXPECT_EQ(army->CH_Panel.Get(), r.CH_Panel.Get());
  EXPECT_NE(army->Arm_Flag.Get(), h.g().ArmyPrefad->record_as<ArmyScr>()->Arm_Flag.Get());
  EXPECT_EQ(army->Arm_Flag->parent()->parent(), army->owner());
  EXPECT_EQ(army->Arm_TroopsLimit, 250);
  EXPECT_EQ(army->Arm_MovementCounts, 1);  // the template's; hiring sets 0 itself
  // The token stands on the region's centre.
  const ui::Vec2 at = army->owner()->WorldTransform().Apply(army->owner()->LocalPivotPoint());
  const ui::Vec2 centre = r.RegCenter->WorldTransform().Apply(r.RegCenter->LocalPivotPoint());
  EXPECT_NEAR(at.x, centre.x, 0.01);
  EXPECT_NEAR(at.y, centre.y, 0.01);
}

TEST_F(RegionRecordsTest, LosingTheLastRegionKillsACountryOnceAndDisbandsItsArmies) {
  GeneralScr& g = h.g();
  h.country(2).C_Wars[3] = "YES";
  h.country(3).C_Wars[2] = "YES";
  h.country(3).C_Attitude[2] = -50;
  // The army stands in region 5, on land of country 1, so it can only be disbanded by its owner
  // and not by the region that is lost.
  ArmyScr* welsh = h.region(5).CreateArmy(2, 100);
  // Counted by hand here, so that disbanding has one army to take off and the tally ends at 0.
  g.Countries_Armies[2] += 1;
  ui::Ref<ArmyScr> handle(welsh);
  RegionScr& wales = h.region(2);
  // Region 2 is the only one country 2 holds, so this change of owner leaves it with none.
  wales.Reg_Owner = 1;
  wales.Recheck_Owner();
  EXPECT_EQ(g.Countries_Alive[2], "NO");
  EXPECT_FALSE(handle);
  EXPECT_EQ(g.Countries_Armies[2], 0);
  EXPECT_FALSE(h.country(3).AtWar(2));
  EXPECT_EQ(h.country(3).C_Attitude[2], 0);
  EXPECT_EQ(h.country(2).C_Wars, (std::vector<std::string>(5, "NO")));
}

}  // namespace

namespace {

TEST_F(RegionRecordsTest, TheDriverFindsPanelLinksOfTheRecordsOnShow) {
  platform::Screen& screen = h.screen();
  EXPECT_EQ(screen.FindLink("CH_Button_HireArmy"),
            h.region(0).CH_Button_HireArmy.Get());  // the shared panel
  EXPECT_EQ(screen.FindLink("MainGoldText"), h.g().MainGoldText.Get());
  ArmyScr* army = h.region(1).Army();
  ASSERT_NE(army, nullptr);
  // An army on the map is not enough for its links to be found: they resolve once it is the
  // selected one.
  EXPECT_EQ(screen.FindLink("Arm_Flag"), nullptr);
  h.g().SelectedArmy = army;
  EXPECT_EQ(screen.FindLink("Arm_Flag"), army->Arm_Flag.Get());
  EXPECT_EQ(screen.FindLink("No_Such_Link"), nullptr);
}

}  // namespace
