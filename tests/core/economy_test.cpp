#include <gtest/gtest.h>

#include "core/quantity.h"
#include "events/event_scr.h"
#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

class EconomyTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.OpenNewGame("F1180", 1, "EN", "OFF")) << h.error; }
  CampaignHarness h;
};

TEST_F(EconomyTest, UpkeepWorkedExample) {
  GeneralScr& g = h.g();
  // 100 troops in two armies, 80 recruits, 20 gold, 100 food.
  h.region(0).CreateArmy(1, 60);
  h.region(5).CreateArmy(1, 40);
  g.RefreshResources_Player();
  ASSERT_EQ(g.Countries_Troops[1], 100);
  g.Countries_Recruits[1] = 80;
  g.Countries_Gold[1] = 20;
  g.Countries_Food[1] = 100;
  g.TheNext_SelectedCountry = 1;
  g.RecheckResources_ForCosts();
  EXPECT_EQ(g.Costs_gold_for_troops, 25);
  EXPECT_EQ(g.Costs_food_for_troops, 7);
  EXPECT_EQ(g.Costs_gold_for_recruits, 10);
  EXPECT_EQ(g.Costs_food_for_recruits, 2);
  EXPECT_EQ(g.Costs_gold_for_troopsTxt->text, "25");
  h.random.Queue(12);  // the troop loss, a draw from 10 to 16
  g.RecheckResources_ForCostsOff();
  EXPECT_EQ(h.random.QueuedCount(), 0u);
  EXPECT_EQ(g.Countries_Gold[1], 10);
  EXPECT_EQ(g.Countries_Food[1], 91);
  EXPECT_EQ(g.Countries_Recruits[1], 80);
  // Losses are taken in region order: the first army loses all 12.
  EXPECT_EQ(h.region(0).Army()->Arm_Troops, 48);
  EXPECT_EQ(h.region(5).Army()->Arm_Troops, 40);
  EXPECT_EQ(h.EventKinds(), (std::vector<std::string>{"nogoldforarmy"}));
}

TEST_F(EconomyTest, SmallCountsCostAndLoseNothing) {
  GeneralScr& g = h.g();
  struct Case {
    int32_t troops, recruits;
    int32_t gold_troops, food_troops, gold_recruits, food_recruits;
  } cases[] = {
      {0, 0, 0, 0, 0, 0},   {5, 7, 1, 0, 0, 0},   {13, 27, 3, 0, 3, 0},
      {14, 28, 3, 1, 3, 1}, {-4, -8, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    g.TheNext_SelectedCountry = 3;  // computer-run: troops as the data gives them
    g.Countries_Troops[3] = c.troops;
    g.Countries_Recruits[3] = c.recruits;
    g.RecheckResources_ForCosts();
    EXPECT_EQ(g.Costs_gold_for_troops, c.gold_troops) << c.troops;
    EXPECT_EQ(g.Costs_food_for_troops, c.food_troops) << c.troops;
    EXPECT_EQ(g.Costs_gold_for_recruits, c.gold_recruits) << c.recruits;
    EXPECT_EQ(g.Costs_food_for_recruits, c.food_recruits) << c.recruits;
  }
  // With nothing to pay for, the draw from 0 to 0 loses nothing and asks no random number.
  g.Countries_Troops[3] = 5;
  g.Countries_Recruits[3] = 5;
  g.Countries_Gold[3] = 0;
  g.Countries_Food[3] = 0;
  g.RecheckResources_ForCosts();
  g.RecheckResources_ForCostsOff();
  EXPECT_EQ(g.Countries_Recruits[3], 5);
  EXPECT_TRUE(h.EventKinds().empty());  // computer-run countries get no notices
}

TEST_F(EconomyTest, LimitsCutStocksAndWarnOnlyThePlayerAboutRecruits) {
  GeneralScr& g = h.g();
  g.Countries_Gold = {5000, 5000, -3, 0, 0};
  g.Countries_Recruits = {2000, 1001, 0, 0, -1};
  g.RecheckResources_ForLimit();
  EXPECT_EQ(g.Countries_Gold, (std::vector<int32_t>{3000, 3000, 0, 0, 0}));
  EXPECT_EQ(g.Countries_Recruits, (std::vector<int32_t>{1000, 1000, 0, 0, 0}));
  g.RecheckResources_ForLimit();  // at the limit now: no second warning
  EXPECT_EQ(g.WarmingText->text,
            "You have maximum number of recruits\n");  // once, for the player
}

// The line holds one warning, the newest: refusals in a row never pile up over the map.
TEST_F(EconomyTest, WarningsInARowClearTogether) {
  GeneralScr& g = h.g();
  g.Warn("first\n");
  ASSERT_TRUE(h.app->Advance(2, h.error));
  g.Warn("second\n");
  EXPECT_EQ(g.WarmingText->text, "second\n");
  ASSERT_TRUE(h.app->Advance(1.49, h.error));
  EXPECT_TRUE(g.TextClearingStarted);
  ASSERT_TRUE(h.app->Advance(0.01, h.error));  // 3.5 s after the first
  EXPECT_EQ(g.WarmingText->text, " ");
  EXPECT_FALSE(g.TextClearingStarted);
}

TEST_F(EconomyTest, YieldsForTheComputerAndForThePlayer) {
  GeneralScr& g = h.g();
  RegionScr& own = h.region(0);  // three slots
  own.Reg_Build_1 = "Bake";
  own.Reg_Build_2 = "Bake";
  own.Reg_Build_3 = "Camp";
  g.Countries_Food[1] = 0;
  g.Countries_Recruits[1] = 0;
  g.Stop_Camp = "YES";
  own.Thenext_ProfitForAI();  // the player's: nothing here
  own.Thenext_ProfitForPlayer();
  EXPECT_EQ(g.Countries_Food[1], 2 * own.Profit_From_Bake);
  EXPECT_EQ(g.Countries_Recruits[1], 0);

  RegionScr& scots = h.region(3);  // two slots, nothing built: a computer-run region yields anyway
  const int32_t food = g.Countries_Food[3], gold = g.Countries_Gold[3],
                recruits = g.Countries_Recruits[3];
  scots.Thenext_ProfitForAI();
  scots.Thenext_ProfitForPlayer();
  EXPECT_EQ(g.Countries_Food[3], food + scots.Profit_From_Bake);
  EXPECT_EQ(g.Countries_Gold[3], gold + scots.Profit_From_Mine);
  EXPECT_EQ(g.Countries_Recruits[3], recruits + scots.Profit_From_Camp / 2);
  scots.Reg_Build_Count = 3;  // an odd camp yield loses one recruit to the halving
  scots.Thenext_ProfitForAI();
  EXPECT_EQ(g.Countries_Recruits[3], recruits + scots.Profit_From_Camp / 2 * 3);

  h.country(4).C_Tradeing[1] = "YES";
  g.Countries_Gold[1] = 0;
  g.RecheckResources_ForTradeProfit();
  EXPECT_EQ(g.Countries_Gold[1], g.Profit_For_Tradeing_Gold * g.Countries_Regions[4]);
}

}  // namespace

// Sums of game quantities stop at the ends of the 32-bit range instead of wrapping, both ways,
// and move freely inside it.
TEST(AddCappedTest, StopsAtTheThirtyTwoBitBoundsBothWays) {
  struct Case {
    int32_t total;
    int64_t amount;
    int32_t expected;
  } cases[] = {
      {5, 7, 12},
      {5, -7, -2},
      {INT32_MAX - 2, 2, INT32_MAX},
      {INT32_MAX - 2, 3, INT32_MAX},
      {INT32_MAX, INT32_MAX, INT32_MAX},
      {INT32_MIN + 2, -2, INT32_MIN},
      {INT32_MIN + 2, -3, INT32_MIN},
      {INT32_MIN, INT32_MIN, INT32_MIN},
      {0, INT64_MAX, INT32_MAX},
      {0, INT64_MIN, INT32_MIN},
      {INT32_MAX, INT64_MIN, INT32_MIN},
      {INT32_MIN, int64_t{INT32_MAX} - INT32_MIN, INT32_MAX},
  };
  for (const Case& c : cases) {
    int32_t total = c.total;
    AddCapped(total, c.amount);
    EXPECT_EQ(total, c.expected) << c.total << " + " << c.amount;
  }
}
