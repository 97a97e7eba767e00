/*
 * Checks the relation bookkeeping between countries on a freshly opened game in which the player
 * is country 1: attitude limits, deal cool-downs, the rights that follow from an alliance, and how
 * relation flags are read.
 */
#include <gtest/gtest.h>

#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

class RelationsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.OpenNewGame("F1180", 1, "EN", "OFF")) << h.error; }
  CampaignHarness h;
};

TEST_F(RelationsTest, AttitudesAreBoundedAndTheLabelAlwaysRefreshed) {
  GeneralScr& g = h.g();
  // Out-of-range values are pulled to the nearest bound, 130 to 100 and -101 to -100, while values
  // already inside stay.
  h.country(3).C_Attitude = {130, -101, -100, 0, 100};
  g.DIP_SelectedCountry = 3;
  g.DIP_RecheckAttitudesForLimit();
  EXPECT_EQ(h.country(3).C_Attitude, (std::vector<int32_t>{100, -100, -100, 0, 100}));
  EXPECT_FALSE(
      g.DIP_Attitude_T->ShownInHierarchy());  // the panel is closed, the label still changes
  // Slot 1, the player's, went in as -101, so the label must be built after bounding.
  EXPECT_EQ(g.DIP_Attitude_T->text,
            "Attutude \u2212"
            "100");
}

TEST_F(RelationsTest, CoolDownsCountDownToZero) {
  GeneralScr& g = h.g();
  g.C_Diplo_Food_Accepted[2] = 2;
  g.C_Diplo_Peace_Rejected[4] = 4;
  g.C_Diplo_Plea_Asked[0] = -3;
  std::vector<int32_t> food, peace;
  // Five passes outlast the longest counter, 4, so the last one shows that zero holds.
  for (int turn = 0; turn < 5; ++turn) {
    g.DIP_RecheckForDealBlockBreak();
    food.push_back(g.C_Diplo_Food_Accepted[2]);
    peace.push_back(g.C_Diplo_Peace_Rejected[4]);
  }
  EXPECT_EQ(food, (std::vector<int32_t>{1, 0, 0, 0, 0}));
  EXPECT_EQ(peace, (std::vector<int32_t>{3, 2, 1, 0, 0}));
  EXPECT_EQ(g.C_Diplo_Plea_Asked[0], 0);
}

TEST_F(RelationsTest, AlliesOfThePlayerWithLandGetPassAndPact) {
  GeneralScr& g = h.g();
  // Only the ally's row is set, so the refresh must work from that side's flag.
  h.country(2).C_Alliances[1] = "YES";
  h.country(0).C_Alliances[1] = "YES";  // the Vikings hold no land
  g.DIP_RefreshAlliances();
  EXPECT_EQ(g.Countries_ArmyPass[2], "YES");
  EXPECT_EQ(g.Countries_NonAgressionPact[2], "YES");
  EXPECT_EQ(g.Countries_ArmyPass[0], "NO");
  EXPECT_EQ(g.Countries_ArmyPass[3], "NO");
}

TEST_F(RelationsTest, UnwrittenFlagsMeanNoRelation) {
  CountryScr fresh;
  EXPECT_FALSE(fresh.AtWar(2));
  EXPECT_FALSE(fresh.Allied(0));
  // The match is exact: empty and lowercase flags both count as no relation.
  fresh.C_Tradeing = {"", "yes", "YES"};
  EXPECT_FALSE(fresh.Trading(0));
  EXPECT_FALSE(fresh.Trading(1));
  EXPECT_TRUE(fresh.Trading(2));
}

}  // namespace
