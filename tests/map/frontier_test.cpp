#include <gtest/gtest.h>

#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

// The fixture map is a 3 x 2 grid: 0 1 2 / 3 4 5, owners England 1 1 Wales 2 / Scotland 3,
// Ireland 4, England 1.
class FrontierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.NewGame("F1180", 1, "OFF");
    ASSERT_TRUE(h.Open()) << h.error;
  }
  CampaignHarness h;
};

TEST_F(FrontierTest, HostileNeighboursAreDistanceOneAndOwnLandRelaysFromThem) {
  h.War(1, 2);
  RegionScr& r1 = h.region(1);  // neighbours 0, 2 (Wales), 4
  r1.Recheck_EnemyDistance();
  EXPECT_EQ(r1.Reg_EnemyDistance, 1);
  EXPECT_EQ(r1.Reg_ED_EnemyID, 2);
  EXPECT_EQ(r1.Reg_ED_WayInt, 1);
  EXPECT_EQ(r1.Reg_ED_WayRect.Get(), h.region(2).RegCenter.Get());
  RegionScr& r0 = h.region(0);  // neighbours 1 (own), 3
  r0.Recheck_EnemyDistance();
  EXPECT_EQ(r0.Reg_EnemyDistance, 2);
  EXPECT_EQ(r0.Reg_ED_EnemyID, 2);
  r0.Recheck_EnemyDistance();  // stable when nothing changes
  EXPECT_EQ(r0.Reg_EnemyDistance, 2);
}

TEST_F(FrontierTest, AnEnemyArmyInANeutralRegionMakesItHostile) {
  h.War(1, 3);
  h.region(4).CreateArmy(3, 100);  // a Scottish army in Ireland, at peace with England
  RegionScr& r5 = h.region(5);  // neighbours 2 (Wales), 4 (Ireland)
  r5.Recheck_EnemyDistance();
  EXPECT_EQ(r5.Reg_EnemyDistance, 1);
  EXPECT_EQ(r5.Reg_ED_EnemyID, 3);
  EXPECT_EQ(r5.Reg_ED_WayInt, 1);
}

TEST_F(FrontierTest, DistanceTenDoesNotRelayAndNeutralsBlock) {
  RegionScr& r0 = h.region(0);
  h.region(1).Reg_EnemyDistance = 10;
  h.region(3).Reg_EnemyDistance = 1;  // Scotland is neutral to England: no relay
  r0.Recheck_EnemyDistance();
  EXPECT_EQ(r0.Reg_EnemyDistance, 0);
  EXPECT_EQ(r0.Reg_ED_EnemyID, 0);
  h.region(1).Reg_EnemyDistance = 9;
  r0.Recheck_EnemyDistance();
  EXPECT_EQ(r0.Reg_EnemyDistance, 10);
}

TEST_F(FrontierTest, AlliesRelayOnlyTowardsASharedEnemy) {
  // Region 3 (Scotland, allied with England) holds distance 1 towards Wales.
  h.country(1).C_Alliances[3] = "YES";
  RegionScr& r3 = h.region(3);
  r3.Reg_EnemyDistance = 1;
  r3.Reg_ED_EnemyID = 2;
  RegionScr& r0 = h.region(0);  // neighbours 1 (own, distance 0), 3
  r0.Recheck_EnemyDistance();
  EXPECT_EQ(r0.Reg_EnemyDistance, 0);  // England is not at war with Wales
  h.War(1, 2);
  r0.Recheck_EnemyDistance();
  EXPECT_EQ(r0.Reg_EnemyDistance, 2);
  EXPECT_EQ(r0.Reg_ED_EnemyID, 2);
  EXPECT_EQ(r0.Reg_ED_WayInt, 1);
}

}  // namespace

namespace {

TEST_F(FrontierTest, AHostileNeighbourBeatsAnEarlierRelayAndTiesKeepTheFirst) {
  RegionScr& r0 = h.region(0);  // neighbours 1 (own), 3 (Scotland)
  h.region(1).Reg_EnemyDistance = 1;
  h.region(1).Reg_ED_EnemyID = 4;
  h.War(1, 4);  // the relay's enemy must be one of England's
  r0.Recheck_EnemyDistance();
  EXPECT_EQ(r0.Reg_EnemyDistance, 2);
  h.War(1, 3);
  r0.Recheck_EnemyDistance();
  EXPECT_EQ(r0.Reg_EnemyDistance, 1);
  EXPECT_EQ(r0.Reg_ED_EnemyID, 3);
  EXPECT_EQ(r0.Reg_ED_WayInt, 1);

  // Region 4 (Ireland): own neighbours at index 0 and 2 both at distance 4.
  for (int r : {1, 5}) {
    h.region(r).Reg_Owner = 4;
    h.region(r).Recheck_Owner();
    h.region(r).Reg_EnemyDistance = 4;
    h.region(r).Reg_ED_EnemyID = 2;
  }
  RegionScr& r4 = h.region(4);  // neighbours 1, 3, 5
  r4.Recheck_EnemyDistance();
  EXPECT_EQ(r4.Reg_EnemyDistance, 5);
  EXPECT_EQ(r4.Reg_ED_WayInt, 0);

  r4.Neighbors_IMG.clear();  // a region with no neighbours has no enemy
  r4.Recheck_EnemyDistance();
  EXPECT_EQ(r4.Reg_EnemyDistance, 0);
  EXPECT_EQ(r4.Reg_ED_EnemyID, 0);
}

}  // namespace
