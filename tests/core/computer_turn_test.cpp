#include <gtest/gtest.h>

#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

// Plain start on the fixture; Scotland (3) gets the regions each case needs.
class ComputerTurnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.NewGame("F1180", 1, "OFF");
    ASSERT_TRUE(h.Open()) << h.error;
  }
  void Give(std::initializer_list<int> regions, int32_t country) {
    for (int r : regions) {
      h.region(r).Reg_Owner = country;
      h.region(r).Recheck_Owner();
    }
  }
  void PlayTurnOf(int32_t country) {
    h.g().TheNext_SelectedCountry = country;
    h.screen().scheduler().Start(h.g().TheNext_ComputerTurn());
    ASSERT_TRUE(h.app->Settle(600, h.error)) << h.error;
    h.g().TheNext_SelectedCountry = h.g().Player_ID;
  }
  int Armies(int32_t country) {
    int n = 0;
    for (int r = 0; r < 6; ++r) n += h.region(r).Army() && h.region(r).Army()->Arm_Owner == country;
    return n;
  }
  CampaignHarness h;
};

TEST_F(ComputerTurnTest, HiresWithinTheCapFrontFirstAndWithoutRecruits) {
  GeneralScr& g = h.g();
  Give({0, 4}, 3);  // Scotland: regions 0, 3, 4
  g.Price_For_Army = 100;
  g.Countries_Gold[3] = 250;
  g.Countries_Recruits[3] = 0;
  h.region(4).Reg_EnemyDistance = 2;  // recomputed from neighbours only at an end of turn
  PlayTurnOf(3);
  // 3 regions allow one army: it goes to the front region 4 first.
  EXPECT_EQ(Armies(3), 1);
  ASSERT_NE(h.region(4).Army(), nullptr);
  EXPECT_EQ(h.region(4).Army()->Arm_Troops, 100);  // no recruits to top it up
  EXPECT_EQ(g.Countries_Gold[3], 150);
}

TEST_F(ComputerTurnTest, SixRegionsAllowASecondArmyFiveDoNot) {
  GeneralScr& g = h.g();
  g.Price_For_Army = 100;
  for (int regions : {5, 6}) {
    CampaignHarness fresh;
    fresh.NewGame("F1180", 1, "OFF");
    ASSERT_TRUE(fresh.Open()) << fresh.error;
    GeneralScr& f = fresh.g();
    f.Price_For_Army = 100;
    for (int r = 0; r < 6; ++r) {
      fresh.region(r).Reg_Owner = 3;
      fresh.region(r).Recheck_Owner();
    }
    fresh.region(0).MakeArmy();
    f.Countries_Regions[3] = regions;  // as the recount had it when the country moved
    f.Countries_Gold[3] = 1000;
    f.TheNext_SelectedCountry = 3;
    fresh.screen().scheduler().Start(f.TheNext_ComputerTurn());
    ASSERT_TRUE(fresh.app->Settle(600, fresh.error));
    EXPECT_EQ(f.Countries_Armies[3], regions == 6 ? 2 : 1) << regions;
  }
}

TEST_F(ComputerTurnTest, TheWalkMovesOnlyArmiesWithAMoveAndMendsStaleFlags) {
  GeneralScr& g = h.g();
  ArmyScr* scots = h.region(3).Army();
  ASSERT_EQ(scots, nullptr);  // plain start: no armies
  h.region(3).MakeArmy();
  h.region(3).Army()->Arm_MovementCounts = 1;
  h.region(4).Reg_HasArmy = "YES";  // says so, but nobody is there
  g.Countries_Recruits[3] = 0;
  g.Countries_Gold[3] = 0;
  ASSERT_TRUE(h.screen().scheduler().HasFiniteWork() == false);
  g.TheNext_SelectedCountry = 3;
  h.screen().scheduler().Start(g.TheNext_ComputerTurn());
  // The army waits 0.25 s before its move.
  EXPECT_TRUE(h.screen().scheduler().HasFiniteWork());
  ASSERT_TRUE(h.app->Advance(0.24, h.error));
  EXPECT_TRUE(h.screen().scheduler().HasFiniteWork());
  ASSERT_TRUE(h.app->Advance(0.01, h.error));
  EXPECT_FALSE(h.screen().scheduler().HasFiniteWork());
  EXPECT_EQ(h.region(4).Reg_HasArmy, "NO");
}

TEST_F(ComputerTurnTest, WithoutArmiesThereIsNoWalkButGarrisonsStillGrow) {
  GeneralScr& g = h.g();
  g.Countries_Gold[3] = 20;
  g.Countries_Recruits[3] = 100;
  g.Price_For_Army = 1000;  // no army this turn
  h.region(3).Reg_EnemyDistance = 1;
  h.region(3).Reg_Garrison = 0;
  h.region(3).Reg_GarrisonLimit = 10;
  PlayTurnOf(3);
  EXPECT_EQ(Armies(3), 0);
  EXPECT_EQ(h.region(3).Reg_Garrison, 10);
  EXPECT_EQ(g.Countries_Gold[3], 10);
  EXPECT_DOUBLE_EQ(h.screen().scheduler().now(), 0.2);  // the start-up's waits only: no move pause
}

}  // namespace
