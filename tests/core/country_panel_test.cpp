// The country panel's relations and levers, and the economy panel's account, on the fixture map
// (the player, country 1, holds regions 0, 1 and 5; the other countries one region each).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frontend/language_scr.h"
#include "support/campaign_harness.h"
#include "support/driver_game.h"

namespace {

using testing_support::CampaignHarness;

constexpr int kPlayer = 1;

class CountryPanelTest : public ::testing::Test {
 protected:
  void SetUp() override { Start("EN"); }
  void Start(const std::string& language) {
    ASSERT_TRUE(h.OpenNewGame("F1180", kPlayer, language, "OFF")) << h.error;
  }
  bool Run(const std::string& op) { return h.screen().RunOperation(op); }
  static bool Shown(const ui::RefBase& link) {
    return link.GetObject() && link.GetObject()->ShownInHierarchy();
  }
  // The countries the shown slots of a relation row stand for, in slot order (by colour).
  std::vector<int32_t> Row(const std::vector<ui::Ref<ui::Image>>& colors) {
    std::vector<int32_t> out;
    for (const auto& slot : colors) {
      if (!Shown(slot)) continue;
      for (int32_t c = 0; c < h.g().CountryCount(); ++c) {
        if (slot->color == h.g().Countries_Colors[c]) out.push_back(c);
      }
    }
    return out;
  }
  // What the player's buildings yield at the next end of turn: gold, food, recruits.
  std::vector<int32_t> NextYield() {
    GeneralScr& g = h.g();
    const std::vector<int32_t> before{g.Countries_Gold[kPlayer], g.Countries_Food[kPlayer],
                                      g.Countries_Recruits[kPlayer]};
    for (int r = 0; r < g.RegionCount(); ++r) h.region(r).Thenext_ProfitForPlayer();
    const std::vector<int32_t> yield{g.Countries_Gold[kPlayer] - before[0],
                                     g.Countries_Food[kPlayer] - before[1],
                                     g.Countries_Recruits[kPlayer] - before[2]};
    g.Countries_Gold[kPlayer] = before[0];
    g.Countries_Food[kPlayer] = before[1];
    g.Countries_Recruits[kPlayer] = before[2];
    return yield;
  }
  CampaignHarness h;
};

// Each row shows the countries marked in the player's record, lowest first; free slots are green
// and hidden.
TEST_F(CountryPanelTest, RelationRowsShowAlliesTradePartnersAndEnemies) {
  GeneralScr& g = h.g();
  ASSERT_GE(g.CTR_Ally_Colors.size(), static_cast<size_t>(g.CountryCount()));
  ASSERT_EQ(g.CTR_Ally_Colors.size(), g.CTR_War_Colors.size());
  ASSERT_TRUE(Run("CTR_Open"));
  EXPECT_TRUE(Row(g.CTR_Ally_Colors).empty());
  for (const auto& slot : g.CTR_Ally_Colors) EXPECT_EQ(slot->color, (ui::Color{0, 1, 0, 1}));

  CountryScr& player = h.country(kPlayer);
  player.C_Alliances[4] = player.C_Alliances[2] = "YES";
  player.C_Tradeing[3] = "YES";
  player.C_Wars[0] = player.C_Wars[4] = "YES";
  ASSERT_TRUE(Run("Ctr_TabOnOpen"));
  EXPECT_EQ(Row(g.CTR_Ally_Colors), (std::vector<int32_t>{2, 4}));
  EXPECT_EQ(Row(g.CTR_Trade_Colors), (std::vector<int32_t>{3}));
  EXPECT_EQ(Row(g.CTR_War_Colors), (std::vector<int32_t>{0, 4}));
  EXPECT_EQ(g.CTR_Ally_Ico[1]->picture, g.Countries_Flags[4]);
  EXPECT_EQ(g.CTR_Ally_Ico[1]->color, g.Countries_FlagsColors[4]);

  player.C_Alliances[2] = "NO";
  ASSERT_TRUE(Run("Ctr_TabOnOpen"));
  EXPECT_EQ(Row(g.CTR_Ally_Colors), (std::vector<int32_t>{4}));
}

// The levers toggle between working and stopped, the label saying what a press will do; a flag
// that was never set starts working.
TEST_F(CountryPanelTest, StopAndResumeToggleEachKind) {
  GeneralScr& g = h.g();
  ASSERT_TRUE(Run("CTR_Open"));
  EXPECT_EQ(g.CTR_ch_BakerysWork->text, "stop bakery's work");
  ASSERT_TRUE(Run("CTR_StartStop_Bake"));
  EXPECT_EQ(g.Stop_Bake, "YES");
  EXPECT_EQ(g.CTR_ch_BakerysWork->text, "resume bakery's work");
  EXPECT_EQ(g.Stop_Mine, "NO");
  ASSERT_TRUE(Run("CTR_StartStop_Bake"));
  EXPECT_EQ(g.Stop_Bake, "NO");
  EXPECT_EQ(g.CTR_ch_BakerysWork->text, "stop bakery's work");
  g.Stop_Camp = "";
  ASSERT_TRUE(Run("CTR_StartStop_Camp"));
  EXPECT_EQ(g.Stop_Camp, "NO");
  EXPECT_EQ(g.CTR_ch_CampsWork->text, "stop camp's work");
  ASSERT_TRUE(Run("CTR_StartStop_Mine"));
  EXPECT_EQ(g.CTR_ch_MinesWork->text, "resume mine's work");
  // A stopped kind's lever wears the stopped face; the others keep the working one.
  auto face = [](const ui::Ref<ui::Text>& label) {
    return static_cast<const ui::Button*>(label->parent())->color;
  };
  EXPECT_EQ(face(g.CTR_ch_MinesWork), g.LeverStoppedFace);
  EXPECT_EQ(face(g.CTR_ch_BakerysWork), g.LeverWorkingFace);
  EXPECT_NE(g.LeverStoppedFace, g.LeverWorkingFace);
  ASSERT_TRUE(Run("CTR_StartStop_Mine"));
  EXPECT_EQ(face(g.CTR_ch_MinesWork), g.LeverWorkingFace);
}

TEST_F(CountryPanelTest, LeverLabelsInRussian) {
  Start("RU");
  GeneralScr& g = h.g();
  ASSERT_TRUE(Run("CTR_Open"));
  const LanguageScr& l = *g.language;
  EXPECT_EQ(g.CTR_ch_MinesWork->text, l.CTR_ch_Stop + l.CTR_ch_MinesWork);
  ASSERT_TRUE(Run("CTR_StartStop_Mine"));
  EXPECT_EQ(g.CTR_ch_MinesWork->text, l.CTR_ch_Start + l.CTR_ch_MinesWork);
  EXPECT_NE(l.CTR_ch_Start, "resume ");
}

// A stopped kind yields nothing at the next end of turn, a destroyed one neither, and the other
// kinds go on.
TEST_F(CountryPanelTest, LeversChangeNextTurnsYield) {
  GeneralScr& g = h.g();
  RegionScr& r0 = h.region(0);
  r0.Reg_Build_1 = "Bake";
  r0.Reg_Build_2 = "Camp";
  r0.Reg_Build_3 = "Mine";
  r0.Recheck_Buildings();
  const int32_t bake = r0.Profit_From_Bake, mine = r0.Profit_From_Mine, camp = r0.Profit_From_Camp;
  EXPECT_EQ(NextYield(), (std::vector<int32_t>{mine, bake, camp}));
  ASSERT_TRUE(Run("CTR_StartStop_Bake"));
  EXPECT_EQ(NextYield(), (std::vector<int32_t>{mine, 0, camp}));
  ASSERT_TRUE(Run("CTR_StartStop_Bake"));
  ASSERT_TRUE(Run("CTR_DestroyAll_Mine"));
  EXPECT_EQ(r0.Reg_Build_3, "Null");
  EXPECT_EQ(r0.Reg_Build_1, "Bake");
  EXPECT_EQ(NextYield(), (std::vector<int32_t>{0, bake, camp}));
  ASSERT_TRUE(Run("CTR_DestroyAll_Camp"));
  EXPECT_EQ(NextYield(), (std::vector<int32_t>{0, bake, 0}));
  // Nothing left of a kind: destroying it again changes nothing and warns of nothing.
  ASSERT_TRUE(Run("CTR_DestroyAll_Camp"));
  EXPECT_EQ(g.WarmingText->text, " ");
  // Another country's buildings are not the player's to destroy.
  h.region(2).Reg_Build_1 = "Bake";
  ASSERT_TRUE(Run("CTR_DestroyAll_Bake"));
  EXPECT_EQ(r0.Reg_Build_1, "Null");
  EXPECT_EQ(h.region(2).Reg_Build_1, "Bake");
}

TEST_F(CountryPanelTest, DisbandingRecruits) {
  GeneralScr& g = h.g();
  struct Case {
    int32_t before;
    const char* op;
    int32_t after;
  } cases[] = {
      {50, "CTR_Recruits_Minus10", 40},
      {30, "CTR_Recruits_Minus50", 0},
      {120, "CTR_Recruits_Minus50", 70},
      {120, "CTR_Recruits_MinusALL", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    g.Countries_Recruits[kPlayer] = c.before;
    ASSERT_TRUE(Run(c.op));
    EXPECT_EQ(g.Countries_Recruits[kPlayer], c.after);
    EXPECT_EQ(g.CTR_Recruits->text, std::to_string(c.after));
  }
  // Fewer recruits cost less at the next end of turn.
  g.Countries_Recruits[kPlayer] = 400;
  g.RecheckResources_ForCosts();
  const int32_t cost = g.Costs_gold_for_recruits;
  ASSERT_TRUE(Run("CTR_Recruits_Minus50"));
  g.RecheckResources_ForCosts();
  EXPECT_LT(g.Costs_gold_for_recruits, cost);
}

// Disbanding is done for the upkeep: the card's upkeep lines show the new cost as the buttons are
// pressed, not the cost the card opened with.
TEST(CountryPanelDriverTest, DisbandingRecruitsShowsTheNewUpkeepAtOnce) {
  testing_support::DriverGame game;
  game.Start("EN");
  GeneralScr& g = game.g();
  g.Countries_Recruits[kPlayer] = 800;
  game.Run("press Mini_Country_But");
  ASSERT_EQ(game.Text("Costs_gold_for_recruitsTxt"), "100");
  ASSERT_EQ(game.Text("Costs_food_for_recruitsTxt"), "28");
  struct Case {
    const char* op;
    const char* gold;
    const char* food;
  } cases[] = {
      {"CTR_Recruits_Minus10", "98", "28"},  // 790 recruits
      {"CTR_Recruits_Minus50", "92", "26"},  // 740
      {"CTR_Recruits_MinusALL", "0", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    game.Run(std::string("call ") + c.op);
    EXPECT_EQ(game.Text("Costs_gold_for_recruitsTxt"), c.gold);
    EXPECT_EQ(game.Text("Costs_food_for_recruitsTxt"), c.food);
  }
}

// After a turn, the economy panel tells what the next end of turn will pay from buildings and trade
// and what the upkeep will cost.
TEST_F(CountryPanelTest, EconomyPanelMatchesWhatTheNextTurnPays) {
  GeneralScr& g = h.g();
  h.country(kPlayer).C_Tradeing[2] = h.country(2).C_Tradeing[kPlayer] = "YES";
  h.region(0).Reg_Build_1 = "Bake";
  h.region(0).Reg_Build_3 = "Mine";
  h.region(1).Reg_Build_1 = "Bake";
  ASSERT_TRUE(Run("TheNext_Act"));
  ASSERT_TRUE(h.app->Settle(600, h.error)) << h.error;
  ASSERT_TRUE(Run("ECO_Open"));
  EXPECT_TRUE(Shown(g.ECO_Bake_Count_Txt));

  const std::vector<int32_t> yield = NextYield();
  const int32_t gold = g.Countries_Gold[kPlayer], food = g.Countries_Food[kPlayer];
  g.RecheckResources_ForTradeProfit();
  const int32_t trade_gold = g.Countries_Gold[kPlayer] - gold;
  const int32_t trade_food = g.Countries_Food[kPlayer] - food;
  EXPECT_GT(trade_gold, 0);
  EXPECT_EQ(g.ECO_Bake_Count_Txt->text, "2");
  EXPECT_EQ(g.ECO_Mine_Count_Txt->text, "1");
  EXPECT_EQ(g.ECO_Camp_Count_Txt->text, "0");
  EXPECT_EQ(g.ECO_Trade_Count_Txt->text, "1");
  EXPECT_EQ(g.ECO_Bake_Profit_Txt->text, std::to_string(yield[1]));
  EXPECT_EQ(g.ECO_Mone_Profit_Txt->text, std::to_string(yield[0]));
  EXPECT_EQ(g.ECO_Camp_Profit_Txt->text, std::to_string(yield[2]));
  EXPECT_EQ(g.ECO_Trade_Gold_Profit_Txt->text, std::to_string(trade_gold));
  EXPECT_EQ(g.ECO_Trade_Food_Profit_Txt->text, std::to_string(trade_food));
  EXPECT_EQ(g.ECO_General_Gold_Profit->text, std::to_string(yield[0] + trade_gold));
  EXPECT_EQ(g.ECO_General_Food_Profit->text, std::to_string(yield[1] + trade_food));
  // The upkeep, worked by hand: 150 troops cost 150/4 = 37 gold and 150/14 = 10 food, 400
  // recruits 400/8 = 50 gold and 400/28 = 14 food.
  h.PlacedArmy(1, kPlayer, 150);
  g.Countries_Recruits[kPlayer] = 400;
  g.RefreshResources_Player();
  ASSERT_TRUE(Run("ECO_Open"));
  EXPECT_EQ(g.ECO_General_Gold_Costs->text, "87");
  EXPECT_EQ(g.ECO_General_Food_Costs->text, "24");

  // Stopped bakeries still count, but yield nothing; opening twice counts nothing twice.
  ASSERT_TRUE(Run("CTR_StartStop_Bake"));
  ASSERT_TRUE(Run("ECO_Open"));
  ASSERT_TRUE(Run("ECO_Open"));
  EXPECT_EQ(g.ECO_Bake_Count_Int, 2);
  EXPECT_EQ(g.ECO_Bake_Profit_Int, 0);
  EXPECT_EQ(g.ECO_General_Food_Profit->text, std::to_string(trade_food));
}

// Each lever stopped alone zeroes its own kind's profit on the economy panel and no other's, and
// the totals lose just that kind.
TEST_F(CountryPanelTest, EachLeverStoppedAloneZeroesOnlyItsKind) {
  GeneralScr& g = h.g();
  RegionScr& r0 = h.region(0);
  RegionScr& r1 = h.region(1);
  r0.Reg_Build_1 = "Bake";
  r0.Reg_Build_2 = "Camp";
  r0.Reg_Build_3 = "Mine";
  r1.Reg_Build_1 = "Bake";
  r1.Reg_Build_2 = "Mine";
  r0.Profit_From_Bake = 11, r0.Profit_From_Mine = 13, r0.Profit_From_Camp = 17;
  r1.Profit_From_Bake = 5, r1.Profit_From_Mine = 7, r1.Profit_From_Camp = 19;
  struct Case {
    const char* lever;  // the operation that stops it, or nullptr for none
    int32_t bake, mine, camp;
  } cases[] = {
      {nullptr, 16, 20, 17},
      {"CTR_StartStop_Bake", 0, 20, 17},
      {"CTR_StartStop_Mine", 16, 0, 17},
      {"CTR_StartStop_Camp", 16, 20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lever ? c.lever : "none stopped");
    if (c.lever) {
      ASSERT_TRUE(Run(c.lever));
    }
    ASSERT_TRUE(Run("ECO_Open"));
    EXPECT_EQ(g.ECO_Bake_Count_Txt->text, "2");
    EXPECT_EQ(g.ECO_Mine_Count_Txt->text, "2");
    EXPECT_EQ(g.ECO_Camp_Count_Txt->text, "1");
    EXPECT_EQ(g.ECO_Bake_Profit_Txt->text, std::to_string(c.bake));
    EXPECT_EQ(g.ECO_Mone_Profit_Txt->text, std::to_string(c.mine));
    EXPECT_EQ(g.ECO_Camp_Profit_Txt->text, std::to_string(c.camp));
    EXPECT_EQ(g.ECO_General_Gold_Profit->text, std::to_string(c.mine));
    EXPECT_EQ(g.ECO_General_Food_Profit->text, std::to_string(c.bake));
    if (c.lever) {
      ASSERT_TRUE(Run(c.lever));  // started again for the next case
    }
  }
}

// Trade pays per region of each partner: country 2 holds two regions, country 3 one; at 7 gold
// and 3 food a region, trading with both gives 21 gold and 9 food from two partners.
TEST_F(CountryPanelTest, TradeGoldIsPerRegionOfEachPartner) {
  GeneralScr& g = h.g();
  h.region(5).Reg_Owner = 2;
  h.region(5).Recheck_Owner();
  g.RefreshRegionsCount_ALL();
  ASSERT_EQ(g.Countries_Regions[2], 2);
  ASSERT_EQ(g.Countries_Regions[3], 1);
  g.Profit_For_Tradeing_Gold = 7;
  g.Profit_For_Tradeing_Food = 3;
  for (int partner : {2, 3}) {
    h.country(kPlayer).C_Tradeing[partner] = h.country(partner).C_Tradeing[kPlayer] = "YES";
  }
  ASSERT_TRUE(Run("ECO_Open"));
  EXPECT_EQ(g.ECO_Trade_Count_Txt->text, "2");
  EXPECT_EQ(g.ECO_Trade_Gold_Profit_Txt->text, "21");
  EXPECT_EQ(g.ECO_Trade_Food_Profit_Txt->text, "9");
  // And the end of turn pays what the panel says.
  const int32_t gold = g.Countries_Gold[kPlayer], food = g.Countries_Food[kPlayer];
  g.RecheckResources_ForTradeProfit();
  EXPECT_EQ(g.Countries_Gold[kPlayer] - gold, 21);
  EXPECT_EQ(g.Countries_Food[kPlayer] - food, 9);
}

// The bar opens both panels, the big shield the country panel; one shows at a time, and Escape
// or Close puts them away.
TEST_F(CountryPanelTest, PanelsOpenFromTheBarAndClose) {
  GeneralScr& g = h.g();
  ui::Object* country = h.screen().scene().root().FindChild("CTR_Panel");
  ui::Object* economy = h.screen().scene().root().FindChild("ECO_Panel");
  ASSERT_TRUE(country && economy);
  ASSERT_TRUE(h.screen().Press(*g.Mini_Country_But.Get()));
  EXPECT_TRUE(country->shown());
  EXPECT_EQ(g.CTR_Country_Name->text, g.Countries_Names[kPlayer]);
  ASSERT_TRUE(h.screen().Press(*g.Mini_Eco_But.Get()));
  EXPECT_FALSE(country->shown());
  EXPECT_TRUE(economy->shown());
  ASSERT_TRUE(Run("Escape"));
  EXPECT_FALSE(economy->shown());
  auto* shield =
      dynamic_cast<ui::Button*>(g.MainShield_Color->parent()->FindChild("MainShield_But"));
  ASSERT_NE(shield, nullptr);
  ASSERT_TRUE(h.screen().Press(*shield));
  EXPECT_TRUE(country->shown());
  ASSERT_TRUE(Run("CTR_Close"));
  EXPECT_FALSE(country->shown());
}

}  // namespace
