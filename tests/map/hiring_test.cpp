/*
 * Drives hiring, growth and disbanding from both sides: the player's commands, which act on
 * whatever SelectedRegion or SelectedArmy points at, and the computer's Thenext_ methods, called
 * directly on a region or army. The tests set gold, recruits or enemy distance by hand, run an
 * action and compare the men gained or lost with the change in the country's stocks. Those stocks
 * are indexed by owner number, so [1] is England and [3] is Scotland.
 */
#include <gtest/gtest.h>

#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

// Plain start on the fixture: England (the player) holds regions 0, 1 and 5, nobody has armies.
class HiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.OpenNewGame("F1180", 1, "EN", "OFF")) << h.error;
    // Messages are compared as whole strings, so any text left from opening the game would break
    // the first comparison.
    h.g().WarmingText->text = "";
  }
  CampaignHarness h;
};

TEST_F(HiringTest, ThePlayerHiresWithEnoughGoldOnly) {
  GeneralScr& g = h.g();
  g.SelectedRegion = &h.region(0);
  g.Countries_Gold[1] = g.Price_For_Army - 1;
  g.Army_Hire();
  EXPECT_EQ(h.region(0).Army(), nullptr);
  EXPECT_EQ(g.WarmingText->text, "Not enough gold\n");
  // A balance equal to the price is enough, and the hire leaves exactly 0.
  g.Countries_Gold[1] = g.Price_For_Army;
  g.Army_Hire();
  ArmyScr* army = h.region(0).Army();
  ASSERT_NE(army, nullptr);
  EXPECT_EQ(army->Arm_Troops, 100);
  EXPECT_EQ(army->Arm_MovementCounts, 0);
  EXPECT_EQ(g.Countries_Gold[1], 0);
  EXPECT_EQ(g.Countries_Armies[1], 1);
  EXPECT_FALSE(h.region(0).CH_Button_HireArmy->shown());
  EXPECT_EQ(g.MainGoldText->text, "0");
  g.Countries_Gold[1] = 1000;
  g.Army_Hire();  // an army already stands there
  EXPECT_EQ(g.Countries_Gold[1], 1000);
}

// The lower bound is tested on the troops before the move, so 100 is refused while 105 passes and
// ends at 95.
TEST_F(HiringTest, TroopsComeAndGoInTens) {
  GeneralScr& g = h.g();
  ArmyScr* army = h.region(0).MakeArmy();
  g.SelectedArmy = army;
  struct Step {
    const char* op;
    int32_t recruits_before;
    int32_t troops_before;
    int32_t troops_after;
    int32_t recruits_after;
    const char* warning;
  } steps[] = {
      {"Troops_Add", 10, 100, 110, 0, ""},
      {"Troops_Add", 9, 110, 110, 9, "Not enough recruits\n"},
      {"Troops_Add", 50, 245, 250, 40, ""},  // cut at the limit, the ten recruits spent in full
      {"Troops_CallBack", 0, 100, 100, 0,
       "You can't disband troops, the army must have at least 100 troops\n"},
      {"Troops_CallBack", 0, 110, 100, 10, ""},
      {"Troops_CallBack", 0, 105, 95, 10, ""},
  };
  for (const Step& s : steps) {
    g.WarmingText->text = "";
    g.Countries_Recruits[1] = s.recruits_before;
    army->Arm_Troops = s.troops_before;
    ASSERT_TRUE(h.screen().RunOperation(s.op));
    EXPECT_EQ(army->Arm_Troops, s.troops_after) << s.op << " " << s.troops_before;
    EXPECT_EQ(g.Countries_Recruits[1], s.recruits_after) << s.op << " " << s.troops_before;
    EXPECT_EQ(g.WarmingText->text, s.warning) << s.op << " " << s.troops_before;
  }
}

// A hundred men are not given back: 250 troops return 150 recruits. An army of 60 is too small for
// that deduction and returns all 60.
TEST_F(HiringTest, DisbandingLosesAHundredTroops) {
  GeneralScr& g = h.g();
  for (auto [troops, back] : {std::pair{250, 150}, std::pair{60, 60}}) {
    ArmyScr* army = h.region(5).MakeArmy();
    army->Arm_Troops = troops;
    g.Countries_Recruits[1] = 0;
    g.SelectedArmy = army;
    ASSERT_TRUE(h.screen().RunOperation("Army_Destroy"));
    EXPECT_EQ(g.Countries_Recruits[1], back);
    EXPECT_EQ(h.region(5).Army(), nullptr);
    EXPECT_EQ(g.Countries_Armies[1], 0);
  }
}

// At distance 1 or 2 the army is filled to its limit. Farther off, or at 0 for no enemy, it grows
// only to the next quarter of the limit, here a multiple of 125: 100 goes to 125, and 125, already
// on a step, goes on to 250.
TEST_F(HiringTest, TheComputerFillsTheFrontAndGrowsByQuartersBehindIt) {
  GeneralScr& g = h.g();
  RegionScr& scots = h.region(3);
  ArmyScr* army = scots.MakeArmy();
  army->Arm_TroopsLimit = 500;
  g.Countries_Recruits[3] = 1000;
  struct Case {
    int32_t distance, troops, after;
  } cases[] = {{5, 100, 125}, {0, 125, 250}, {3, 374, 375}, {2, 100, 500}, {1, 500, 500}};
  for (const Case& c : cases) {
    scots.Reg_EnemyDistance = c.distance;
    army->Arm_Troops = c.troops;
    // Read afresh in each pass because the stock of 1000 runs down through the cases.
    const int32_t recruits = g.Countries_Recruits[3];
    army->Thenext_HireTroops();
    EXPECT_EQ(army->Arm_Troops, c.after) << c.distance << " " << c.troops;
    EXPECT_EQ(g.Countries_Recruits[3], recruits - (c.after - c.troops));
  }
  g.Countries_Recruits[3] = 30;
  army->Arm_Troops = 100;
  scots.Reg_EnemyDistance = 1;
  army->Thenext_HireTroops();
  EXPECT_EQ(army->Arm_Troops, 130);  // as far as the recruits go

  RegionScr& own = h.region(0);  // the player's armies are never topped up by the computer
  ArmyScr* mine = own.MakeArmy();
  g.Countries_Recruits[1] = 1000;
  mine->Thenext_HireTroops();
  EXPECT_EQ(mine->Arm_Troops, 100);
}

// One man costs one recruit and one gold, and the scarcest of recruits, gold and room decides. At
// distance 4 the goal is a quarter of the limit, 40 / 4 = 10; at distance 2 it is the full 40.
TEST_F(HiringTest, TheComputerGarrisonsWithRecruitsAndGold) {
  GeneralScr& g = h.g();
  RegionScr& r = h.region(3);
  r.Reg_GarrisonLimit = 40;
  struct Case {
    int32_t distance, recruits, gold, garrison, after;
  } cases[] = {{1, 5, 100, 0, 5},    {4, 100, 100, 0, 10}, {2, 100, 7, 0, 7},
               {2, 100, 100, 0, 40}, {0, 0, 100, 0, 0},    {1, 100, 0, 0, 0}};
  for (const Case& c : cases) {
    r.Reg_EnemyDistance = c.distance;
    r.Reg_Garrison = c.garrison;
    g.Countries_Recruits[3] = c.recruits;
    g.Countries_Gold[3] = c.gold;
    r.Thenext_HireGarrison();
    EXPECT_EQ(r.Reg_Garrison, c.after) << c.distance << " " << c.recruits << " " << c.gold;
    EXPECT_EQ(g.Countries_Gold[3], c.gold - c.after);
    EXPECT_EQ(g.Countries_Recruits[3], c.recruits - c.after);
  }
}

TEST_F(HiringTest, TheComputerHiresWithoutAskingForGoldAndFillsAFrontArmyAtOnce) {
  GeneralScr& g = h.g();
  RegionScr& r = h.region(4);
  r.Reg_EnemyDistance = 2;
  g.Countries_Gold[4] = 10;
  g.Countries_Recruits[4] = 60;
  r.Thenext_HireArmy();
  ASSERT_NE(r.Army(), nullptr);
  EXPECT_EQ(g.Countries_Gold[4], 10 - g.Price_For_Army);  // the country turn checks the gold
  // The first 100 troops cost no recruits; at distance 2 all 60 recruits join them at once.
  EXPECT_EQ(r.Army()->Arm_Troops, 160);
  EXPECT_EQ(g.Countries_Armies[4], 1);
  h.region(0).Thenext_HireArmy();  // never for the player
  EXPECT_EQ(h.region(0).Army(), nullptr);
}

}  // namespace
