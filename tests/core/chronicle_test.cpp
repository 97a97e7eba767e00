// The chronicle: every country's regions at the start of each turn, saved beside the game under
// keys of its own, read back with a saved game, and drawn as a chart.
#include "core/chronicle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "layout/campaign_country.h"
#include "layout/card_room.h"
#include "platform/sdl/render.h"
#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

// An object's box on the screen: left, top, right, bottom.
std::array<float, 4> Box(const ui::Object& o) {
  const ui::Transform t = o.WorldTransform();
  const ui::Vec2 a = t.Apply({0, 0}), b = t.Apply(o.LocalSize());
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

TEST(ChronicleText, DecodesOnlyWhatEncodeWrites) {
  EXPECT_EQ(chronicle::Encode({4, 4, 5}), "4,4,5");
  EXPECT_EQ(chronicle::Decode("4,4,5"), (std::vector<int32_t>{4, 4, 5}));
  EXPECT_EQ(chronicle::Decode(""), std::vector<int32_t>{});
  for (const char* bad : {"4,,5", "4,", ",4", "4;5", "4, 5", "x", "99999999999"})
    EXPECT_FALSE(chronicle::Decode(bad).has_value()) << bad;
}

class ChronicleTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.OpenNewGame("F1180", 1)) << h.error; }
  void EndTurn() {
    ASSERT_TRUE(h.screen().RunOperation("TheNext_Act"));
    ASSERT_TRUE(h.app->Settle(600, h.error)) << h.error;
  }
  // The saved game opened again, as Continue opens it.
  void Reopen() { ASSERT_TRUE(h.Open()) << h.error; }
  // Burgundy takes the player's last three regions: the game ends in the player's defeat.
  void LoseTheGame() {
    EndTurn();
    for (int32_t r : {0, 1, 5}) {
      h.region(r).Reg_Owner = 2;
      h.region(r).Recheck_Owner();
    }
    EndTurn();
  }
  CampaignHarness h;
};

TEST_F(ChronicleTest, EveryTurnAddsItsCountsAndASavedGameReadsThemBack) {
  GeneralScr& g = h.g();
  EXPECT_EQ(g.Chronicle_FirstTurn, 1);
  ASSERT_EQ(g.Chronicle_Regions.size(), 5u);
  EXPECT_EQ(g.Chronicle_Regions[1], std::vector<int32_t>{3});
  // The player loses a region before the second turn ends.
  EndTurn();
  h.region(5).Reg_Owner = 2;
  h.region(5).Recheck_Owner();
  EndTurn();
  EXPECT_EQ(g.Chronicle_Regions[1], (std::vector<int32_t>{3, 3, 2}));
  EXPECT_EQ(g.Chronicle_Regions[2], (std::vector<int32_t>{1, 1, 2}));
  EXPECT_EQ(h.store->GetInt("ChronicleFirstTurn"), 1);
  EXPECT_EQ(h.store->GetString("ChronicleRegions1"), "3,3,2");
  EXPECT_EQ(h.store->GetString("ChronicleRegions2"), "1,1,2");
  const std::vector<std::vector<int32_t>> saved = g.Chronicle_Regions;

  Reopen();
  EXPECT_EQ(h.g().CurrentingTurn, 3);
  EXPECT_EQ(h.g().Chronicle_FirstTurn, 1);
  EXPECT_EQ(h.g().Chronicle_Regions, saved);
}

// A long game keeps the last turns only, and saves and reads back just those.
TEST_F(ChronicleTest, ALongGameKeepsItsLastTurns) {
  GeneralScr& g = h.g();
  const size_t kept = chronicle::kKeptTurns;
  for (size_t turn = 0; turn < kept + 5; ++turn) g.Data_Save();  // each save counts a turn
  ASSERT_EQ(g.Chronicle_Regions.size(), 5u);
  for (const auto& counts : g.Chronicle_Regions) EXPECT_EQ(counts.size(), kept);
  EXPECT_EQ(g.Chronicle_FirstTurn, g.CurrentingTurn - static_cast<int32_t>(kept) + 1);
  const std::vector<std::vector<int32_t>> saved = g.Chronicle_Regions;
  const int32_t first = g.Chronicle_FirstTurn;
  Reopen();
  EXPECT_EQ(h.g().Chronicle_FirstTurn, first);
  EXPECT_EQ(h.g().Chronicle_Regions, saved);
}

// An older save has no chronicle: it loads as it always did and its chronicle starts at the turn
// it was loaded on; a chronicle that does not fit the save is dropped the same way. Neither sets
// the save aside.
TEST_F(ChronicleTest, ASaveWithoutAFittingChronicleLoadsAndStartsOneThere) {
  EndTurn();
  EndTurn();
  struct Case {
    const char* name;
    void (*spoil)(platform::SettingsStore&);
  } cases[] = {
      {"older save, no keys",
       [](platform::SettingsStore& s) {
         s.Remove("ChronicleFirstTurn");
         for (int k = 0; k < 5; ++k) s.Remove("ChronicleRegions" + std::to_string(k));
       }},
      {"one country missing", [](platform::SettingsStore& s) { s.Remove("ChronicleRegions3"); }},
      {"too short", [](platform::SettingsStore& s) { s.SetString("ChronicleRegions0", "1,1"); }},
      {"not a list", [](platform::SettingsStore& s) { s.SetString("ChronicleRegions0", "1;1;1"); }},
      {"more regions than the map",
       [](platform::SettingsStore& s) { s.SetString("ChronicleRegions0", "1,1,99"); }},
      {"first turn after the game's",
       [](platform::SettingsStore& s) { s.SetInt("ChronicleFirstTurn", 9); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EndTurn();  // a whole chronicle again
    const int32_t turn = h.g().CurrentingTurn;
    c.spoil(*h.store);
    Reopen();
    GeneralScr& g = h.g();
    EXPECT_FALSE(h.store->HasKey("DamagedSave"));
    EXPECT_EQ(g.CurrentingTurn, turn);
    EXPECT_EQ(g.Chronicle_FirstTurn, turn);
    for (int32_t k = 0; k < 5; ++k)
      EXPECT_EQ(g.Chronicle_Regions[k], std::vector<int32_t>{g.Countries_Regions[k]});
    // It grows from there and is saved whole at the next end of turn.
    EndTurn();
    EXPECT_EQ(h.store->GetInt("ChronicleFirstTurn"), turn);
    EXPECT_EQ(chronicle::Decode(h.store->GetString("ChronicleRegions0"))->size(), 2u);
  }
}

// The chart on the country panel draws the game's saved chronicle: a point a turn for every
// country, higher for more regions.
TEST_F(ChronicleTest, TheCountryPanelsChartDrawsTheSavedGame) {
  EndTurn();
  h.region(5).Reg_Owner = 2;
  h.region(5).Recheck_Owner();
  EndTurn();
  Reopen();
  ASSERT_TRUE(h.screen().RunOperation("CTR_Open"));
  layout::CountryPanels* panels = nullptr;
  for (platform::Controller* c : h.screen().controllers()) {
    if (auto* p = dynamic_cast<layout::CountryPanels*>(c)) panels = p;
  }
  ASSERT_TRUE(panels && panels->chart);
  const layout::ChronicleChart& chart = *panels->chart;
  EXPECT_TRUE(chart.root()->ShownInHierarchy());
  const std::vector<ui::Vec2>& mine = chart.Points(1);
  const std::vector<ui::Vec2>& theirs = chart.Points(2);
  ASSERT_EQ(mine.size(), 3u);
  ASSERT_EQ(theirs.size(), 3u);
  EXPECT_LT(mine[0].x, mine[1].x);
  EXPECT_LT(mine[1].x, mine[2].x);
  EXPECT_LT(mine[1].y, mine[2].y) << "3 regions drawn above 2";
  EXPECT_GT(theirs[1].y, theirs[2].y) << "1 region drawn below 2";
  EXPECT_EQ(mine[2].y, theirs[2].y) << "both at 2";
  // Every shape of window shows it, inside the card and clear of the levers: in the header where
  // it is drawn for landscape, at the foot of the scrolling body on phones.
  ui::Object* card = h.screen().FindLink("CTR_Panel");
  ui::Object* levers = layout::FindNamed(*card, "CTR_Levers");
  ASSERT_NE(levers, nullptr);
  for (auto [w, high] : {std::pair{720, 1280}, {780, 360}, {360, 780}, {1920, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(high));
    platform::sdl::FitSceneToOutput(h.screen().scene(), w, high);
    ASSERT_TRUE(h.app->Advance(0.1, h.error)) << h.error;
    ASSERT_TRUE(chart.root()->ShownInHierarchy());
    const auto c = Box(*card), k = Box(*chart.root()), l = Box(*levers);
    EXPECT_GE(k[0], c[0]);
    EXPECT_LE(k[2], c[2]);
    EXPECT_TRUE(k[1] >= l[3] || k[3] <= l[1] || k[0] >= l[2] || k[2] <= l[0]) << "over the levers";
    // The header's chart is too small for a legend; the body's has one.
    if (w != 1920) {
      EXPECT_FALSE(chart.LegendName(1).empty()) << "the legend names the player";
    }
  }
}

}  // namespace

namespace {

// The card that announces the defeat grows by the chart of the whole game; a diplomatic message
// on the same card does not.
TEST_F(ChronicleTest, TheDefeatCardShowsTheChartOfTheGame) {
  LoseTheGame();
  ASSERT_TRUE(h.app->Advance(0.1, h.error)) << h.error;
  ASSERT_NE(h.g().SelectedEvent.Get(), nullptr);
  EXPECT_EQ(h.g().SelectedEvent->Eve_ID, "GDefeat");
  ui::Object* card = h.screen().FindLink("PRE_M_A_N_Panel");
  ASSERT_TRUE(card && card->ShownInHierarchy());
  const ui::Object* chart = card->FindChild("PRE_M_A_N_Chronicle");
  ASSERT_NE(chart, nullptr);
  EXPECT_TRUE(chart->ShownInHierarchy());
  const float grown = card->rect.size.y;
  // Beside the shield the card names whose game it was: the player's country, also when the
  // saved game is opened again on the card (the names are the catalogue's, read at opening).
  const auto named = [this] {
    const auto* name = dynamic_cast<const ui::Text*>(h.screen().FindLink("PRE_M_A_N_Name"));
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->ShownInHierarchy());
    EXPECT_FALSE(name->text.empty());
    EXPECT_EQ(name->text, h.g().Countries_Names[h.g().Player_ID]);
  };
  named();
  Reopen();
  ASSERT_TRUE(h.app->Advance(0.1, h.error)) << h.error;
  ASSERT_TRUE(h.screen().FindLink("PRE_M_A_N_Panel")->ShownInHierarchy());
  named();
  card = h.screen().FindLink("PRE_M_A_N_Panel");
  chart = card->FindChild("PRE_M_A_N_Chronicle");

  ASSERT_TRUE(h.screen().RunOperation("BUT_DO_Continue"));
  EventScr* offer = h.g().CreateEvent("dotrade");
  offer->DO_Country = 3;
  offer->ManualStart();
  offer->TabOn();
  ASSERT_TRUE(h.app->Advance(0.1, h.error)) << h.error;
  ASSERT_TRUE(card->ShownInHierarchy());
  EXPECT_FALSE(chart->ShownInHierarchy());
  EXPECT_LT(card->rect.size.y, grown);
}

// On a phone held upright the defeat card is narrower than the chart was laid out for: the chart
// keeps inside the card, and the card grows by the chart on each shape the window takes.
TEST_F(ChronicleTest, TheDefeatCardsChartKeepsInsideTheCardOfEveryShape) {
  LoseTheGame();
  ASSERT_TRUE(h.app->Advance(0.1, h.error)) << h.error;
  ui::Object* card = h.screen().FindLink("PRE_M_A_N_Panel");
  ASSERT_TRUE(card && card->ShownInHierarchy());
  const ui::Object* chart = card->FindChild("PRE_M_A_N_Chronicle");
  ASSERT_NE(chart, nullptr);
  for (auto [w, high] : {std::pair{360, 780}, {780, 360}, {1920, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(high));
    platform::sdl::FitSceneToOutput(h.screen().scene(), w, high);
    ASSERT_TRUE(h.app->Advance(0.1, h.error)) << h.error;
    ASSERT_TRUE(chart->ShownInHierarchy());
    const auto c = Box(*card), k = Box(*chart);
    EXPECT_GE(k[0], c[0]);
    EXPECT_LE(k[2], c[2]);
    EXPECT_GE(k[1], c[1]);
    EXPECT_LE(k[3], c[3]);
    // Under the message, beside it or, with no room to grow, above it: never over it.
    const auto text = Box(*card->FindChild("TextBox"));
    EXPECT_TRUE(k[1] >= text[3] - 1 || k[0] >= text[2] - 1 || k[3] <= text[1] + 1);
  }
}

}  // namespace

namespace {

// The legend names each country that held land in the chronicle (in the game's language, as the
// map names it); a chart too small for one keeps its plot and shows none.
TEST_F(ChronicleTest, TheLegendNamesEachCountryThatHeldLand) {
  GeneralScr& g = h.g();
  g.Chronicle_Regions = {{2, 1}, {3, 3}, {0, 1}, {4, 4}, {0, 0}};
  layout::ChronicleChart chart(h.screen().scene(), nullptr, "WideChart", {904, 170}, false);
  chart.Draw(g);
  for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(chart.LegendName(k), g.CountryName(k)) << k;
  EXPECT_EQ(chart.LegendName(4), "") << "a country that never held land";
  layout::ChronicleChart small(h.screen().scene(), nullptr, "SmallChart", {300, 120}, false);
  small.Draw(g);
  for (int32_t k = 0; k < 5; ++k) EXPECT_EQ(small.LegendName(k), "") << k;
  EXPECT_GT(small.Points(1).back().x, 100) << "the plot keeps its width";
}

}  // namespace
