// The shared region and army panel, the build sub-panel, the movement markers and the panels a
// region's actions open, played on the fixture map through the real screen: taps and presses as
// a finger makes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/screenshot.h"
#include "layout/campaign_screen.h"
#include "layout/map_view.h"
#include "layout/widgets.h"
#include "platform/sdl/render.h"
#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

// The names of the panel links a record holds that point at nothing.
class UnsetLinks final : public ui::LinkVisitor {
 public:
  void Visit(std::string_view field, ui::RefBase& link) override {
#define ML_NAME(T, name) #name,
    static const std::set<std::string_view> panel = {
        SHARED_PANEL_LINKS(ML_NAME) REGION_PANEL_LINKS(ML_NAME) ARMY_PANEL_LINKS(ML_NAME)};
#undef ML_NAME
    if (panel.count(field) && !link.GetObject()) names.emplace_back(field);
  }
  std::vector<std::string> names;
};

// A built slot is named after its building: in either language the name keeps to the lines its
// caption has room for and stays clear of the building's picture ("Gold mine" used to wrap over
// the pickaxe and out at the slot's foot).
TEST(RegionPanelSlotsTest, ABuildingsNameFitsUnderItsPicture) {
  for (const char* language : {"EN", "RU"}) {
    SCOPED_TRACE(language);
    std::string error;
    app::RunOptions options;
    options.data_dir = testing_support::RealData();
    std::unique_ptr<app::Driver> driver = app::Driver::Create(options, error);
    ASSERT_TRUE(driver) << error;
    // Wales's region 13 holds a gold mine and a bakery and has a free slot.
    const std::string lines[] = {std::string("store-string Language ") + language,
                                 "store-string ScenarioID V",
                                 "store-string ScenarioOffOn ON",
                                 "store-int PlayerID 2",
                                 "store-string SaveAfterTurn NO",
                                 "store-int CurrentingTurn 1",
                                 "store-int EvesCount 0",
                                 "window 1560 720",
                                 "open 2",
                                 "settle",
                                 "tap-region 13",
                                 "settle"};
    for (const std::string& line : lines) ASSERT_EQ(driver->RunLine(line), "") << line;
    platform::Screen& screen = *driver->app().screen();
    std::set<std::string> names;
    for (const std::string slot : {"CH_Button_Build_1", "CH_Button_Build_2", "CH_Button_Build_3"}) {
      SCOPED_TRACE(slot);
      auto* button = dynamic_cast<ui::Button*>(screen.FindLink(slot));
      ui::Object* icon = screen.FindLink(slot + "_Ico");
      ASSERT_TRUE(button && icon && button->ShownInHierarchy());
      const ui::Text& caption = *button->FindText();
      names.insert(caption.text);
      const ui::Vec2 size = caption.LocalSize();
      const int wrapped = layout::WrappedLines(caption.text, caption.font_size, size.x);
      const float high = 1.164f * caption.font_size * static_cast<float>(wrapped);
      EXPECT_LE(high, size.y + 2) << "\"" << caption.text << "\" takes " << wrapped << " lines";
      // The ink's top against the picture's foot, both in the window's frame.
      const ui::Transform at = caption.WorldTransform();
      const float ink_top = at.Apply({0, (size.y - high) / 2 + 0.2f * caption.font_size}).y;
      const float icon_foot = icon->WorldTransform().Apply(icon->LocalSize()).y;
      EXPECT_GE(ink_top, icon_foot - 2) << "\"" << caption.text << "\" runs into its picture";
    }
    EXPECT_EQ(names.size(), 3u) << "a mine, a bakery and a free slot are told apart";
  }
}

TEST(RegionPanelLinksTest, EveryRegionAndArmyReachesEveryPanelObject) {
  CampaignHarness h;
  h.NewGame("F1180", 0);
  ASSERT_TRUE(h.Open()) << h.error;
  UnsetLinks region_links;
  for (int32_t i = 0; i < h.g().RegionCount(); ++i) h.region(i).VisitLinks(region_links);
  EXPECT_EQ(region_links.names, std::vector<std::string>{});
  UnsetLinks army_links;
  h.PlacedArmy(0, 0, 100).VisitLinks(army_links);
  EXPECT_EQ(army_links.names, std::vector<std::string>{});
}

// Which marker region r shows, or "" for none.
std::string MarkerOn(CampaignHarness& h, int r) {
  RegionScr& n = h.region(r);
  const std::pair<const char*, ui::Ref<ui::Button>*> kinds[] = {
      {"move", &n.My_Move_Ally},
      {"swap", &n.My_Swap_Ally},
      {"attack", &n.My_Attack_Enemy},
      {"neutral land", &n.My_Move_Neutral},
      {"neutral army", &n.My_Attack_Neutral}};
  std::string found;
  for (const auto& [name, marker] : kinds) {
    if ((*marker)->ShownInHierarchy()) found += found.empty() ? name : std::string(" and ") + name;
  }
  return found;
}

// Plain start on the fixture: country 1 (the player) holds regions 0, 1 and 5 (region 0 with
// three slots); 2, 3 and 4 hold one region each; nobody has an army. Neighbours: 0-1, 0-3, 1-2,
// 1-4, 2-5, 3-4, 4-5.
class RegionPanelTest : public ::testing::Test {
 protected:
  static constexpr int kPlayer = 1;
  void SetUp() override {
    ASSERT_TRUE(h.OpenNewGame("F1180", kPlayer, "EN", "OFF")) << h.error;
    h.g().WarmingText->text = "";
  }
  // Presses a linked button as the driver's `press` does: it must be shown and interactive.
  void Press(const std::string& field) {
    ui::Button* b = dynamic_cast<ui::Button*>(h.screen().FindLink(field));
    ASSERT_NE(b, nullptr) << field;
    ASSERT_TRUE(b->ShownInHierarchy()) << field << " is not shown";
    ASSERT_TRUE(b->interactable) << field;
    ASSERT_TRUE(h.screen().Press(*b)) << field;
  }
  bool Shown(const std::string& field) {
    ui::Object* o = h.screen().FindLink(field);
    return o && o->ShownInHierarchy();
  }
  // The panel buttons shown now, by field name.
  std::set<std::string> ShownButtons() {
    std::set<std::string> shown;
    for (const char* name :
         {"CH_Button_Build_1", "CH_Button_Build_2", "CH_Button_Build_3", "CH_Button_HireArmy",
          "CH_Button_AskReg", "CH_Button_GiveRegBack", "CH_Button_AddGarrison",
          "CH_Button_CallBackGarrison", "CH_Button_MoveArmy", "CH_Button_DestroyArmy",
          "CH_Button_AddTroops", "CH_Button_CallBackTroops", "CH_Button_ClosePanel",
          "CH_Button_GotoArmy", "CH_Button_GotoRegion", "CH_Button_GotoNoArmy"}) {
      if (Shown(name)) shown.insert(name);
    }
    return shown;
  }
  ArmyScr& PlayerArmyIn(int r, int32_t troops = 150) { return h.PlacedArmy(r, kPlayer, troops); }
  // The middle of an object on the screen, where a finger lands on it.
  static ui::Vec2 CentreOf(const ui::Object* o) {
    const ui::Vec2 size = o->LocalSize();
    return o->WorldTransform().Apply({size.x / 2, size.y / 2});
  }
  // A point of open sea on the screen ({-1, -1} when none shows).
  ui::Vec2 Sea() {
    for (float y = 0; y < 900; y += 20) {
      for (float x = 0; x < 1200; x += 20) {
        if (!h.screen().scene().HitTest({x, y})) return {x, y};
      }
    }
    return {-1, -1};
  }
  CampaignHarness h;
};

TEST_F(RegionPanelTest, TheButtonsARegionOffers) {
  GeneralScr& g = h.g();
  h.region(0).TabOn();  // the player's own, three slots, no army
  EXPECT_EQ(ShownButtons(),
            (std::set<std::string>{"CH_Button_Build_1", "CH_Button_Build_2", "CH_Button_Build_3",
                                   "CH_Button_HireArmy", "CH_Button_AddGarrison",
                                   "CH_Button_ClosePanel", "CH_Button_GotoNoArmy"}));
  EXPECT_EQ(h.region(0).CH_Panel_Title->text, "Shire 0");
  EXPECT_EQ(h.region(0).CH_Panel_Subtitle->text, g.Countries_Names[kPlayer]);
  PlayerArmyIn(1);
  h.region(1).TabOn();  // two slots, an army
  EXPECT_EQ(ShownButtons(), (std::set<std::string>{"CH_Button_Build_1", "CH_Button_Build_2",
                                                   "CH_Button_AddGarrison", "CH_Button_ClosePanel",
                                                   "CH_Button_GotoArmy"}));
  h.region(2).TabOn();  // another country's
  EXPECT_EQ(ShownButtons(),
            (std::set<std::string>{"CH_Button_ClosePanel", "CH_Button_GotoNoArmy"}));

  // Taken from its rightful owner: given back while both keep land.
  h.region(2).Reg_Owner = kPlayer;
  h.region(2).Recheck_Owner();
  h.region(4).Reg_Owner = 2;  // the rightful owner 2 keeps a region
  h.region(4).Recheck_Owner();
  h.region(2).TabOn();
  EXPECT_TRUE(Shown("CH_Button_GiveRegBack"));
  // The player's land held by another: asked back while the holder keeps another region.
  h.region(5).Reg_Owner = 2;
  h.region(5).Recheck_Owner();
  h.region(5).TabOn();
  EXPECT_EQ(ShownButtons(), (std::set<std::string>{"CH_Button_AskReg", "CH_Button_ClosePanel",
                                                   "CH_Button_GotoNoArmy"}));
  h.region(4).Reg_Owner = 4;  // now region 5 is the holder's only land
  h.region(4).Recheck_Owner();
  h.region(5).TabOn();
  EXPECT_FALSE(Shown("CH_Button_AskReg"));
}

TEST_F(RegionPanelTest, TheButtonsAnArmyOffers) {
  ArmyScr& army = PlayerArmyIn(1);
  ASSERT_EQ(h.screen().TapArmy(1), "");
  EXPECT_EQ(ShownButtons(),
            (std::set<std::string>{"CH_Button_MoveArmy", "CH_Button_DestroyArmy",
                                   "CH_Button_AddTroops", "CH_Button_CallBackTroops",
                                   "CH_Button_ClosePanel", "CH_Button_GotoRegion"}));
  EXPECT_FALSE(Shown("CH_Panel_NoMoveTxt"));
  army.Arm_MovementCounts = 0;
  army.TabOn();
  EXPECT_FALSE(Shown("CH_Button_MoveArmy"));
  EXPECT_TRUE(Shown("CH_Button_DestroyArmy"));
  // Move missing, the panel says why, in the catalogue's words.
  EXPECT_TRUE(Shown("CH_Panel_NoMoveTxt"));
  EXPECT_EQ(h.region(0).CH_Panel_NoMoveTxt->text, h.screen().language().CH_Panel_NoMove);
  EXPECT_FALSE(h.screen().language().CH_Panel_NoMove.empty());
  ArmyScr& foreign = h.PlacedArmy(3, 3, 110);
  foreign.TabOn();
  EXPECT_EQ(ShownButtons(),
            (std::set<std::string>{"CH_Button_ClosePanel", "CH_Button_GotoRegion"}));
  EXPECT_TRUE(Shown("TroopsSlot"));
  EXPECT_FALSE(Shown("GarrisonSlot"));
  EXPECT_FALSE(Shown("CH_Panel_NoMoveTxt"));  // another country's army moves as it will
  army.TabOn();
  h.region(1).TabOn();
  EXPECT_FALSE(Shown("CH_Panel_NoMoveTxt"));
}

TEST_F(RegionPanelTest, GoingBetweenARegionAndItsArmy) {
  GeneralScr& g = h.g();
  ArmyScr& army = PlayerArmyIn(1);
  ASSERT_EQ(h.screen().TapRegion(1), "");
  Press("CH_Button_GotoArmy");
  EXPECT_EQ(g.SelectedArmy.Get(), &army);
  EXPECT_TRUE(Shown("TroopsSlot"));
  Press("CH_Button_GotoRegion");
  EXPECT_EQ(g.SelectedRegion.Get(), &h.region(1));
  EXPECT_TRUE(Shown("GarrisonSlot"));
  Press("CH_Button_ClosePanel");
  EXPECT_FALSE(Shown("CH_Panel"));
}

TEST_F(RegionPanelTest, BuildingForExactlyThePriceAndOneGoldShort) {
  GeneralScr& g = h.g();
  RegionScr& r = h.region(0);
  r.Reg_Build_2 = "Null";
  r.TabOn();
  Press("CH_Button_Build_2");
  EXPECT_TRUE(Shown("CHB_Button_Build_Camp"));
  EXPECT_FALSE(Shown("CHB_Button_Destroy"));
  EXPECT_EQ(r.Price_Camp_Txt->text, std::to_string(g.Price_For_Camp));
  g.Countries_Gold[kPlayer] = g.Price_For_Camp - 1;
  Press("CHB_Button_Build_Camp");
  EXPECT_EQ(r.Reg_Build_2, "Null");
  EXPECT_EQ(g.WarmingText->text, "Not enough gold\n");
  EXPECT_TRUE(Shown("CHB_Panel"));
  g.Countries_Gold[kPlayer] = g.Price_For_Camp;
  Press("CHB_Button_Build_Camp");
  EXPECT_EQ(r.Reg_Build_2, "Camp");
  EXPECT_EQ(g.Countries_Gold[kPlayer], 0);
  EXPECT_FALSE(Shown("CHB_Panel"));
  EXPECT_EQ(r.SH_B_Slot_2->color, r.SH_B_Col_Red);
  // The panel stays open, so its slot is named after the new building at once.
  const LanguageScr& words = h.screen().language();
  EXPECT_EQ(r.CH_Button_Build_2->FindText()->text, words.Camp);
  // An occupied slot offers only demolition, which returns nothing; a second tap closes it.
  Press("CH_Button_Build_2");
  EXPECT_TRUE(Shown("CHB_Button_Destroy"));
  EXPECT_FALSE(Shown("CHB_Button_Build_Bakery"));
  Press("CHB_Button_Destroy");
  EXPECT_EQ(r.Reg_Build_2, "Null");
  EXPECT_EQ(g.Countries_Gold[kPlayer], 0);
  EXPECT_EQ(r.CH_Button_Build_2_Ico->picture, r.CH_Build_Hammer_Ico->picture);
  EXPECT_EQ(r.CH_Button_Build_2->FindText()->text, words.Build_2);
  Press("CH_Button_Build_1");
  Press("CH_Button_Build_1");
  EXPECT_FALSE(Shown("CHB_Panel"));
}

TEST_F(RegionPanelTest, StrengtheningTheGarrison) {
  GeneralScr& g = h.g();
  RegionScr& r = h.region(0);
  struct Case {
    int32_t garrison, recruits, gold;
    int32_t garrison_after, recruits_after, gold_after;
    const char* warning;
  } cases[] = {
      {0, 50, 4, 0, 50, 4, "Not enough gold\n"},
      {0, 50, 5, 10, 40, 0, ""},
      {0, 9, 100, 0, 9, 100, "Not enough recruits\n"},
      {r.Reg_GarrisonLimit - 3, 10, 5, r.Reg_GarrisonLimit, 0, 0, ""},  // filled; all is spent
  };
  for (const Case& c : cases) {
    r.Reg_Garrison = c.garrison;
    g.Countries_Recruits[kPlayer] = c.recruits;
    g.Countries_Gold[kPlayer] = c.gold;
    g.WarmingText->text = "";
    r.TabOn();
    Press("CH_Button_AddGarrison");
    EXPECT_EQ(r.Reg_Garrison, c.garrison_after) << c.garrison << " " << c.recruits << " " << c.gold;
    EXPECT_EQ(g.Countries_Recruits[kPlayer], c.recruits_after);
    EXPECT_EQ(g.Countries_Gold[kPlayer], c.gold_after);
    EXPECT_EQ(g.WarmingText->text, c.warning);
  }
  EXPECT_TRUE(Shown("CH_Button_AddGarrison"));  // full: greyed in its place
  EXPECT_FALSE(
      dynamic_cast<ui::Button*>(h.screen().FindLink("CH_Button_AddGarrison"))->interactable);
}

TEST_F(RegionPanelTest, HiringOpensTheNewArmysPanel) {
  GeneralScr& g = h.g();
  g.Countries_Gold[kPlayer] = g.Price_For_Army;
  ASSERT_EQ(h.screen().TapRegion(5), "");
  Press("CH_Button_HireArmy");
  ArmyScr* army = h.region(5).Army();
  ASSERT_NE(army, nullptr);
  EXPECT_EQ(g.SelectedArmy.Get(), army);
  EXPECT_TRUE(Shown("TroopsSlot"));
  EXPECT_FALSE(Shown("CH_Button_HireArmy"));
}

// Which marker each neighbour shows, by the player's relations with its owner and its army.
TEST_F(RegionPanelTest, MarkersFollowTheRelations) {
  struct Case {
    const char* what;
    int owner;        // of region 2, a neighbour of the army's region 1
    int army;         // owner of an army in region 2, or -1
    bool war_owner;   // the owner is at war with the player
    bool war_army;    // the army's country is at war with the player
    bool pass_owner;  // the player holds army pass of the owner
    bool pass_army;
    bool allied;  // the owner is allied with the player
    const char* marker;
  } cases[] = {
      {"own land", kPlayer, -1, false, false, false, false, false, "move"},
      {"own land, own army", kPlayer, kPlayer, false, false, false, false, false, "swap"},
      {"own land, an enemy army", kPlayer, 3, false, true, false, false, false, "attack"},
      {"own land, a neutral army", kPlayer, 3, false, false, false, false, false, "neutral army"},
      {"own land, a passable army", kPlayer, 3, false, false, false, true, false, "swap"},
      {"neutral land", 2, -1, false, false, false, false, false, "neutral land"},
      {"neutral land with its army", 2, 2, false, false, false, false, false, ""},
      {"enemy land", 2, -1, true, false, false, false, false, "attack"},
      {"enemy land, enemy army", 2, 2, true, true, false, false, false, "attack"},
      {"allied land", 2, -1, false, false, false, false, true, "move"},
      {"passable land", 2, -1, false, false, true, false, false, "move"},
      {"passable land, a third country at war", 2, 3, false, true, true, false, false, "attack"},
      {"passable land, a neutral third army", 2, 3, false, false, true, false, false,
       "neutral army"},
      {"passable land, its passable army", 2, 2, false, false, true, true, false, "swap"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CampaignHarness fresh;
    fresh.NewGame("F1180", kPlayer, "OFF");
    ASSERT_TRUE(fresh.Open()) << fresh.error;
    GeneralScr& f = fresh.g();
    RegionScr& n = fresh.region(2);
    n.Reg_Owner = c.owner;
    n.Recheck_Owner();
    if (c.army >= 0) fresh.PlacedArmy(2, c.army, 100);
    if (c.war_owner) fresh.War(kPlayer, c.owner);
    if (c.war_army) fresh.War(kPlayer, c.army);
    if (c.pass_owner) f.Countries_ArmyPass[c.owner] = "YES";
    if (c.pass_army) f.Countries_ArmyPass[c.army] = "YES";
    if (c.allied) {
      fresh.country(c.owner).C_Alliances[kPlayer] = "YES";
      fresh.country(kPlayer).C_Alliances[c.owner] = "YES";
    }
    fresh.PlacedArmy(1, kPlayer, 150).TabOn();
    f.Army_Move();
    EXPECT_EQ(MarkerOn(fresh, 2), c.marker);
    EXPECT_EQ(fresh.region(2).Reg_ShieldMain->shown(), *c.marker == 0);
  }
}

TEST_F(RegionPanelTest, TappingAMarkerMovesOrSwapsAndLeavesNoMarker) {
  GeneralScr& g = h.g();
  ArmyScr& army = PlayerArmyIn(1);
  ArmyScr& other = h.PlacedArmy(5, kPlayer, 120);
  h.region(5).Neighbors_IMG.push_back(h.region(1).Image());  // make 1 and 5 neighbours both ways
  h.region(1).Neighbors_IMG.push_back(h.region(5).Image());
  for (RegionScr* r : {&h.region(1), &h.region(5)}) {
    for (auto* list :
         {&r->Neighbors_Move_Ally, &r->Neighbors_Move_Neutral, &r->Neighbors_Attack_Enemy,
          &r->Neighbors_Attack_Neutral, &r->Neighbors_Swap_Ally}) {
      list->clear();
    }
    for (const auto& image : r->Neighbors_IMG) {
      RegionScr* n = image->record_as<RegionScr>();
      r->Neighbors_Move_Ally.push_back(n->My_Move_Ally);
      r->Neighbors_Move_Neutral.push_back(n->My_Move_Neutral);
      r->Neighbors_Attack_Enemy.push_back(n->My_Attack_Enemy);
      r->Neighbors_Attack_Neutral.push_back(n->My_Attack_Neutral);
      r->Neighbors_Swap_Ally.push_back(n->My_Swap_Ally);
    }
  }
  army.TabOn();
  Press("CH_Button_MoveArmy");
  EXPECT_EQ(MarkerOn(h, 5), "swap");
  ASSERT_EQ(h.screen().TapMarker(5), "");
  EXPECT_EQ(h.region(5).Army(), &army);
  EXPECT_EQ(h.region(1).Army(), &other);
  EXPECT_EQ(army.Arm_MovementCounts, 0);
  EXPECT_EQ(other.Arm_MovementCounts, 1);  // the other keeps its move
  for (int r = 0; r < g.RegionCount(); ++r) {
    EXPECT_EQ(MarkerOn(h, r), "") << r;
    EXPECT_TRUE(h.region(r).Reg_ShieldMain->shown()) << r;
  }
  other.TabOn();
  Press("CH_Button_MoveArmy");
  EXPECT_EQ(MarkerOn(h, 0), "move");
  // The legend says what the markers mean while they are up.
  const ui::Object* legend = h.screen().scene().root().FindChild("MarkerLegend");
  ASSERT_NE(legend, nullptr);
  ASSERT_TRUE(h.app->Advance(0.05, h.error));
  EXPECT_TRUE(legend->ShownInHierarchy());
  ASSERT_EQ(h.screen().TapMarker(0), "");
  EXPECT_EQ(h.region(0).Army(), &other);
  EXPECT_NE(h.screen().TapMarker(0), "");  // nothing is shown any more
  ASSERT_TRUE(h.app->Advance(0.05, h.error));
  EXPECT_FALSE(legend->ShownInHierarchy());
  // A march onto friendly land spends the move as the swap does: no second march this turn.
  EXPECT_EQ(other.Arm_MovementCounts, 0);
  other.TabOn();
  EXPECT_FALSE(Shown("CH_Button_MoveArmy"));
  EXPECT_TRUE(Shown("CH_Panel_NoMoveTxt"));
}

// Markers put up by Move go when the army panel is closed and the finger lands elsewhere: on the
// sea, on another region's land, or on the army again.
TEST_F(RegionPanelTest, AfterMoveClosingThePanelAndTappingElsewhereLeavesNoMarker) {
  const ui::Vec2 sea = Sea();
  ASSERT_GE(sea.x, 0) << "the fixture shows no sea";
  ArmyScr& army = PlayerArmyIn(1);
  struct Case {
    const char* what;
    std::function<ui::Vec2()> where;
  } cases[] = {
      {"the sea", [&] { return sea; }},
      {"another region's land",
       [&] {
         const ui::Vec2 shield = CentreOf(h.region(3).Reg_ShieldMain.Get());
         return ui::Vec2{shield.x, shield.y + 2};
       }},
      {"the army", [&] { return CentreOf(army.owner()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    army.TabOn();
    Press("CH_Button_MoveArmy");
    ASSERT_EQ(MarkerOn(h, 0), "move");
    Press("CH_Button_ClosePanel");
    ASSERT_EQ(h.screen().TapPoint(c.where()), "");
    for (int r = 0; r < h.g().RegionCount(); ++r) {
      EXPECT_EQ(MarkerOn(h, r), "") << r;
      EXPECT_TRUE(h.region(r).Reg_ShieldMain->shown()) << r;
    }
    EXPECT_EQ(h.region(1).Army(), &army);
    EXPECT_EQ(army.Arm_MovementCounts, 1);
    h.screen().RunOperation("CH_ClosePanel");
  }
}

// The legend never hides a marker it explains: with one under its place at the top of the view
// it stands above the bar instead, and goes back up once the top is clear. On a real map, which
// the view can move anywhere under the legend.
TEST(MarkersLegendTest, GivesWayToAMarker) {
  CampaignHarness h{testing_support::RealData()};
  ASSERT_TRUE(h.OpenNewGame("R", 1, "EN")) << h.error;
  GeneralScr& g = h.g();
  // The southernmost of Castile's lands borders the middle of the peninsula.
  const auto south = [&](int r) { return h.region(r).RegCenter->WorldTransform().Apply({0, 0}).y; };
  int from = -1;
  for (int r = 0; r < g.RegionCount(); ++r) {
    if (h.region(r).Reg_Owner == g.Player_ID && (from < 0 || south(r) > south(from))) from = r;
  }
  ASSERT_GE(from, 0);
  if (!h.region(from).Army()) h.PlacedArmy(from, g.Player_ID, 100);
  h.region(from).Army()->TabOn();
  ui::Button* move = dynamic_cast<ui::Button*>(h.screen().FindLink("CH_Button_MoveArmy"));
  ASSERT_TRUE(move && h.screen().Press(*move));
  const ui::Object* marker = nullptr;
  int at = -1;
  for (int r = 0; r < g.RegionCount(); ++r) {
    RegionScr& n = h.region(r);
    for (const ui::Ref<ui::Button>* m : {&n.My_Move_Ally, &n.My_Swap_Ally, &n.My_Attack_Enemy,
                                         &n.My_Move_Neutral, &n.My_Attack_Neutral}) {
      if ((*m)->shown() && (at < 0 || south(r) > south(at))) {
        marker = m->Get();
        at = r;
      }
    }
  }
  ASSERT_NE(marker, nullptr);
  ui::Object* legend = h.screen().scene().root().FindChild("MarkerLegend");
  ASSERT_NE(legend, nullptr);
  const auto box = [](const ui::Object& o) {
    const ui::Transform t = o.WorldTransform();
    return std::pair{t.Apply({0, 0}), t.Apply(o.LocalSize())};
  };
  const auto overlaps = [&](const ui::Object& a, const ui::Object& b) {
    const auto [a0, a1] = box(a);
    const auto [b0, b1] = box(b);
    return a0.x < b1.x && b0.x < a1.x && a0.y < b1.y && b0.y < a1.y;
  };
  layout::MapView& view = h.screen().map_view();
  view.ZoomAt(box(*marker).first, view.MaxScale());  // close: the map moves far either way
  // The marker brought under the legend, wherever the legend stands: after the next look the
  // legend stands elsewhere, clear of it, at the other of its two places.
  std::vector<float> places;
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(h.app->Advance(0.05, h.error));
    EXPECT_TRUE(legend->ShownInHierarchy());
    EXPECT_FALSE(overlaps(*legend, *marker)) << round;
    places.push_back(box(*legend).first.y);
    const auto [l0, l1] = box(*legend);
    const auto [m0, m1] = box(*marker);
    view.PanBy({(l0.x + l1.x - m0.x - m1.x) / 2, (l0.y + l1.y - m0.y - m1.y) / 2});
    ASSERT_TRUE(overlaps(*legend, *marker)) << round;
  }
  EXPECT_NE(places[0], places[1]);
  EXPECT_EQ(places[0], places[2]);
}

// On an upright window the army panel spans the width of the view's top, over the legend's place
// there: the legend stands above the bar instead, where it can be read whole.
TEST(MarkersLegendTest, KeepsClearOfTheOpenPanelOnAnUprightWindow) {
  CampaignHarness h{testing_support::RealData()};
  ASSERT_TRUE(h.OpenNewGame("F1180", 2, "RU")) << h.error;
  platform::sdl::FitSceneToOutput(h.screen().scene(), 720, 1280);
  ASSERT_TRUE(h.app->Advance(0.05, h.error));
  GeneralScr& g = h.g();
  int from = 0;
  while (h.region(from).Reg_Owner != g.Player_ID) ++from;
  if (!h.region(from).Army()) h.PlacedArmy(from, g.Player_ID, 100);
  h.region(from).Army()->TabOn();
  ui::Button* move = dynamic_cast<ui::Button*>(h.screen().FindLink("CH_Button_MoveArmy"));
  ASSERT_TRUE(move && h.screen().Press(*move));
  ASSERT_TRUE(h.app->Advance(0.05, h.error));
  const ui::Object* legend = h.screen().scene().root().FindChild("MarkerLegend");
  ASSERT_TRUE(legend && legend->ShownInHierarchy());
  ASSERT_TRUE(g.PanelHolder());
  const ui::Object* panel = g.PanelHolder()->CH_Panel.Get();
  ASSERT_TRUE(panel && panel->ShownInHierarchy());
  const auto box = [](const ui::Object& o) {
    const ui::Transform t = o.WorldTransform();
    return std::pair{t.Apply({0, 0}), t.Apply(o.LocalSize())};
  };
  const auto [l0, l1] = box(*legend);
  const auto [p0, p1] = box(*panel);
  EXPECT_FALSE(l0.x < p1.x && p0.x < l1.x && l0.y < p1.y && p0.y < l1.y)
      << "legend " << l0.x << "," << l0.y << " " << l1.x << "," << l1.y << " panel " << p0.x << ","
      << p0.y << " " << p1.x << "," << p1.y;
}

// On a phone the army panel stays open over much of the map (a bottom sheet upright, a wide
// panel sideways): Move slides the army's region and its markers into the room the panel leaves.
TEST(MarkersLegendTest, OnAPhoneMoveBringsTheMarkersOutFromUnderThePanel) {
  for (const char* window : {"window 360 780", "window 780 360"}) {
    for (const char* army : {"tap-army 5", "tap-army 11"}) {
      SCOPED_TRACE(std::string(window) + ", " + army);
      std::string error;
      app::RunOptions options;
      options.data_dir = testing_support::RealData();
      std::unique_ptr<app::Driver> driver = app::Driver::Create(options, error);
      ASSERT_TRUE(driver) << error;
      // England's armies in the Viking campaign stand in regions 5 and 11.
      const std::string lines[] = {"store-string Language EN",
                                   "store-string ScenarioID V",
                                   "store-string ScenarioOffOn ON",
                                   "store-int PlayerID 1",
                                   "store-string SaveAfterTurn NO",
                                   "store-int CurrentingTurn 1",
                                   "store-int EvesCount 0",
                                   window,
                                   "open 2",
                                   "settle",
                                   army,
                                   "settle",
                                   "press CH_Button_MoveArmy",
                                   "settle"};
      for (const std::string& line : lines) ASSERT_EQ(driver->RunLine(line), "") << line;
      auto* screen = dynamic_cast<layout::CampaignScreen*>(driver->app().screen());
      ASSERT_TRUE(screen);
      GeneralScr& g = screen->general();
      ASSERT_TRUE(g.PanelHolder());
      const ui::Object* panel = g.PanelHolder()->CH_Panel.Get();
      ASSERT_TRUE(panel && panel->ShownInHierarchy());
      const ui::Transform t = panel->WorldTransform();
      const ui::Vec2 p0 = t.Apply({0, 0}), p1 = t.Apply(panel->LocalSize());
      const ui::Vec2 window_size =
          screen->scene().root().WorldTransform().Apply(screen->scene().root().rect.size);
      const auto clear = [&](ui::Vec2 c) {
        const bool under = c.x > p0.x && c.x < p1.x && c.y > p0.y && c.y < p1.y;
        return !under && c.x > 0 && c.y > 0 && c.x < window_size.x && c.y < window_size.y;
      };
      const RegionScr& from = *g.Region(std::stoi(std::string(army).substr(9)));
      const ui::Vec2 at = from.RegCenter->WorldTransform().Apply({0, 0});
      EXPECT_TRUE(clear(at)) << "the army's region at " << at.x << "," << at.y;
      std::vector<std::pair<float, bool>> markers;  // distance from the region, clear of the panel
      for (int r = 0; r < g.RegionCount(); ++r) {
        RegionScr& n = *g.Region(r);
        for (const ui::Ref<ui::Button>* m : {&n.My_Move_Ally, &n.My_Swap_Ally, &n.My_Attack_Enemy,
                                             &n.My_Move_Neutral, &n.My_Attack_Neutral}) {
          if (!(*m)->shown()) continue;
          const ui::Vec2 size = (*m)->LocalSize();
          const ui::Vec2 c = (*m)->WorldTransform().Apply({size.x / 2, size.y / 2});
          markers.emplace_back(std::hypot(c.x - at.x, c.y - at.y), clear(c));
        }
      }
      ASSERT_GE(markers.size(), 2u);
      std::sort(markers.begin(), markers.end());
      EXPECT_TRUE(markers[0].second) << "the nearest marker lies under the panel";
      const auto seen =
          std::count_if(markers.begin(), markers.end(), [](const auto& m) { return m.second; });
      EXPECT_GE(2 * seen, static_cast<long>(markers.size()))
          << seen << " of " << markers.size() << " markers clear of the panel";
    }
  }
}

// The slide never moves the map under a finger: with a finger down it waits until the finger
// lifts.
TEST(MarkersLegendTest, TheSlideWaitsForTheFingerToLift) {
  std::string error;
  app::RunOptions options;
  options.data_dir = testing_support::RealData();
  std::unique_ptr<app::Driver> driver = app::Driver::Create(options, error);
  ASSERT_TRUE(driver) << error;
  for (const char* line :
       {"store-string Language EN", "store-string ScenarioID V", "store-string ScenarioOffOn ON",
        "store-int PlayerID 1", "store-string SaveAfterTurn NO", "store-int CurrentingTurn 1",
        "store-int EvesCount 0", "window 780 360", "open 2", "settle", "tap-army 5", "settle",
        "touch 100 150", "advance 0.2"})
    ASSERT_EQ(driver->RunLine(line), "") << line;
  auto* screen = dynamic_cast<layout::CampaignScreen*>(driver->app().screen());
  ASSERT_TRUE(screen);
  const ui::Object& centre = *screen->general().Region(5)->RegCenter;
  const ui::Vec2 held = centre.WorldTransform().Apply({0, 0});
  for (const char* line : {"press CH_Button_MoveArmy", "advance 0.2"})
    ASSERT_EQ(driver->RunLine(line), "") << line;
  const ui::Vec2 pressed = centre.WorldTransform().Apply({0, 0});
  EXPECT_EQ(pressed.x, held.x);
  EXPECT_EQ(pressed.y, held.y);
  for (const char* line : {"touch-up", "settle"}) ASSERT_EQ(driver->RunLine(line), "") << line;
  const ui::Vec2 lifted = centre.WorldTransform().Apply({0, 0});
  EXPECT_NE(lifted.x, held.x) << "the markers slid out once the finger lifted";
}

// The markers come up clear of the army panel: an army on the east coast has a neighbour that lay
// under the panel, and the map slides it out once as the markers appear.
TEST(MarkersLegendTest, TheMarkersComeUpClearOfTheOpenPanel) {
  CampaignHarness h{testing_support::RealData()};
  ASSERT_TRUE(h.OpenNewGame("R", 4, "RU")) << h.error;
  platform::sdl::FitSceneToOutput(h.screen().scene(), 1280, 800);
  ASSERT_TRUE(h.app->Advance(0.05, h.error));
  GeneralScr& g = h.g();
  // Aragon's army on the coast, with its own land to the east.
  const auto east = [&](int r) { return h.region(r).RegCenter->WorldTransform().Apply({0, 0}).x; };
  int from = -1;
  for (int r = 0; r < g.RegionCount(); ++r)
    if (h.region(r).Reg_Owner == g.Player_ID && h.region(r).Army()) from = r;
  ASSERT_GE(from, 0);
  ASSERT_EQ(h.screen().TapArmy(from), "");
  ASSERT_TRUE(h.app->Advance(0.05, h.error));
  ASSERT_TRUE(g.PanelHolder());
  const ui::Object* panel = g.PanelHolder()->CH_Panel.Get();
  ASSERT_TRUE(panel && panel->ShownInHierarchy());
  const ui::Transform t = panel->WorldTransform();
  const ui::Vec2 p0 = t.Apply({0, 0}), p1 = t.Apply(panel->LocalSize());
  // The player leaves the army's land just left of the panel: its eastern neighbours lie under it.
  h.screen().map_view().PanBy({p0.x - 120 - east(from), 0});
  ASSERT_TRUE(h.app->Advance(0.05, h.error));
  ui::Button* move = dynamic_cast<ui::Button*>(h.screen().FindLink("CH_Button_MoveArmy"));
  ASSERT_TRUE(move && h.screen().Press(*move));
  ASSERT_TRUE(h.app->Advance(0.05, h.error));
  int shown = 0;
  for (int r = 0; r < g.RegionCount(); ++r) {
    RegionScr& n = h.region(r);
    for (const ui::Ref<ui::Button>* m : {&n.My_Move_Ally, &n.My_Swap_Ally, &n.My_Attack_Enemy,
                                         &n.My_Move_Neutral, &n.My_Attack_Neutral}) {
      if (!(*m)->shown()) continue;
      ++shown;
      const ui::Vec2 size = (*m)->LocalSize();
      const ui::Vec2 c = (*m)->WorldTransform().Apply({size.x / 2, size.y / 2});
      EXPECT_FALSE(c.x > p0.x && c.x < p1.x && c.y > p0.y && c.y < p1.y) << r;
    }
  }
  EXPECT_GE(shown, 2);
}

TEST_F(RegionPanelTest, NeutralLandOpensTheWarningAndTheArmyStays) {
  GeneralScr& g = h.g();
  ArmyScr& army = PlayerArmyIn(1);
  army.TabOn();
  Press("CH_Button_MoveArmy");
  ASSERT_EQ(MarkerOn(h, 2), "neutral land");
  ASSERT_EQ(h.screen().TapMarker(2), "");
  EXPECT_EQ(h.region(1).Army(), &army);
  EXPECT_EQ(army.Arm_MovementCounts, 1);
  RegionScr& r = h.region(1);
  EXPECT_TRUE(Shown("PRE_M_A_N_Panel"));
  EXPECT_EQ(r.PRE_M_A_N_MainText->text, h.screen().language().PreMAN_EnteringNeutralLands);
  EXPECT_EQ(r.PRE_M_A_N_Name->text, g.Countries_Names[2]);
  EXPECT_EQ(g.DIP_SelectedCountry, 2);
  EXPECT_EQ(r.PRE_M_A_N_Country, 2);
  EXPECT_TRUE(Shown("PRE_M_A_N_But_War"));
  EXPECT_FALSE(Shown("DO_But_Accept"));
  Press("PRE_M_A_N_But_Cancel");
  EXPECT_FALSE(Shown("PRE_M_A_N_Panel"));
}

// A neutral army on the player's own land or on an ally's: the warning names the army's country,
// and its War button declares war on that country, never on the land's owner.
TEST_F(RegionPanelTest, TheNeutralArmyWarningNamesTheArmysCountryOnFriendlyLand) {
  constexpr int kAlly = 2, kStranger = 3;
  struct Case {
    const char* what;
    int region;  // a neighbour of the player's army in region 1
    int owner;
  } cases[] = {
      {"on the player's land", 0, kPlayer},
      {"on an ally's land", 2, kAlly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CampaignHarness fresh;
    ASSERT_TRUE(fresh.OpenNewGame("F1180", kPlayer, "EN", "OFF")) << fresh.error;
    GeneralScr& f = fresh.g();
    fresh.country(kAlly).C_Alliances[kPlayer] = fresh.country(kPlayer).C_Alliances[kAlly] = "YES";
    ASSERT_EQ(fresh.region(c.region).Reg_Owner, c.owner);
    fresh.PlacedArmy(c.region, kStranger, 120);
    ArmyScr& army = fresh.PlacedArmy(1, kPlayer, 150);
    army.TabOn();
    f.Army_Move();
    ASSERT_EQ(MarkerOn(fresh, c.region), "neutral army");
    ASSERT_EQ(fresh.screen().TapMarker(c.region), "");
    RegionScr& r = fresh.region(1);
    ASSERT_TRUE(r.PRE_M_A_N_Panel->ShownInHierarchy());
    EXPECT_EQ(r.PRE_M_A_N_MainText->text, fresh.screen().language().PreMAN_AttackingNeutralArmy);
    EXPECT_EQ(r.PRE_M_A_N_Name->text, f.Countries_Names[kStranger]);
    EXPECT_EQ(r.PRE_M_A_N_Country, kStranger);
    EXPECT_EQ(f.DIP_SelectedCountry, kStranger);
    auto* war = dynamic_cast<ui::Button*>(fresh.screen().FindLink("PRE_M_A_N_But_War"));
    ASSERT_TRUE(war && war->ShownInHierarchy());
    ASSERT_TRUE(fresh.screen().Press(*war));
    // A declaration of war is asked first.
    if (auto* yes = dynamic_cast<ui::Button*>(fresh.screen().FindLink("Confirm_Yes"));
        yes && yes->ShownInHierarchy()) {
      ASSERT_TRUE(fresh.screen().Press(*yes));
    }
    EXPECT_TRUE(fresh.country(kPlayer).AtWar(kStranger));
    EXPECT_FALSE(fresh.country(kPlayer).AtWar(c.owner));
    EXPECT_FALSE(fresh.country(kPlayer).AtWar(kAlly));
    EXPECT_TRUE(fresh.country(kPlayer).Allied(kAlly));
  }
}

// The pre-attack panel's defender, by what stands in the attacked region, and the battle order.
TEST_F(RegionPanelTest, ThePreAttackPanelNamesTheDefender) {
  struct Case {
    const char* what;
    int owner;      // of region 2
    int army;       // owner of its army, or -1 (the garrison defends)
    bool pass;      // the player holds army pass of the owner
    bool attacked;  // Battle_RegIsAttacked
    bool conquer;   // Battle_OrderedToConquer
    int named;      // the defender's country
    int32_t troops;
  } cases[] = {
      {"a garrison", 2, -1, false, true, true, 2, 5},
      {"an army on enemy land", 2, 2, false, false, true, 2, 130},
      {"an enemy army on passable land", 2, 3, true, false, false, 3, 130},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CampaignHarness fresh;
    fresh.NewGame("F1180", kPlayer, "OFF");
    ASSERT_TRUE(fresh.Open()) << fresh.error;
    GeneralScr& f = fresh.g();
    fresh.War(kPlayer, c.owner);
    if (c.army >= 0) {
      fresh.War(kPlayer, c.army);
      fresh.PlacedArmy(2, c.army, 130);
    }
    if (c.pass) f.Countries_ArmyPass[c.owner] = "YES";
    fresh.region(2).Reg_Garrison = 5;
    ArmyScr& army = fresh.PlacedArmy(1, kPlayer, 150);
    army.TabOn();
    f.Army_Move();
    ASSERT_EQ(MarkerOn(fresh, 2), "attack");
    ASSERT_EQ(fresh.screen().TapMarker(2), "");
    RegionScr& r = fresh.region(1);
    EXPECT_TRUE(r.PRA_Panel->ShownInHierarchy());
    EXPECT_EQ(r.Battle_RegIsAttacked, c.attacked);
    EXPECT_EQ(r.Battle_OrderedToConquer, c.conquer);
    EXPECT_EQ(r.Battle_D_Region.Get(), &fresh.region(2));
    EXPECT_EQ(r.Battle_D_Army.Get(), c.army >= 0 && c.conquer ? fresh.region(2).Army() : nullptr);
    EXPECT_EQ(r.PRE_Defender_CName_Text->text, f.Countries_Names[c.named]);
    EXPECT_EQ(r.PRE_Defender_TroopsCount_Text->text, std::to_string(c.troops));
    EXPECT_EQ(r.PRE_Attacker_TroopsCount_Text->text, "150");
    EXPECT_EQ(r.PRE_Attacker_CName_Text->text, f.Countries_Names[kPlayer]);
    EXPECT_EQ(army.Arm_MovementCounts, 1);  // nothing happens before Attack
  }
}

TEST_F(RegionPanelTest, AttackFightsTheBattleAndShowsTheResult) {
  GeneralScr& g = h.g();
  h.War(kPlayer, 2);
  ArmyScr& army = PlayerArmyIn(1, 150);
  army.TabOn();
  Press("CH_Button_MoveArmy");
  ASSERT_EQ(h.screen().TapMarker(2), "");
  Press("PRA_But_Attack");
  EXPECT_FALSE(Shown("PRA_Panel"));
  EXPECT_TRUE(Shown("BattleResult_P"));
  EXPECT_EQ(g.BattleResult_S, "Victory");
  EXPECT_EQ(h.region(2).Reg_Owner, kPlayer);
  EXPECT_EQ(h.region(2).Army(), &army);
  EXPECT_EQ(army.Arm_MovementCounts, 0);
  // Cancel only closes the panel.
  ArmyScr& second = PlayerArmyIn(0, 150);
  h.War(kPlayer, 3);
  second.TabOn();
  Press("CH_Button_MoveArmy");
  ASSERT_EQ(h.screen().TapMarker(3), "");
  Press("PRA_But_Cancel");
  EXPECT_FALSE(Shown("PRA_Panel"));
  EXPECT_EQ(h.region(3).Reg_Owner, 3);
  EXPECT_EQ(second.Arm_MovementCounts, 1);
}

TEST_F(RegionPanelTest, EscapeClosesTheTopmostPanelFirst) {
  h.War(kPlayer, 2);
  PlayerArmyIn(1).TabOn();
  Press("CH_Button_MoveArmy");
  ASSERT_EQ(h.screen().TapMarker(2), "");
  ASSERT_TRUE(Shown("PRA_Panel"));
  ASSERT_TRUE(h.screen().RunOperation("Escape"));
  EXPECT_FALSE(Shown("PRA_Panel"));
  EXPECT_TRUE(Shown("CH_Panel"));
  ASSERT_TRUE(h.screen().RunOperation("Escape"));
  EXPECT_FALSE(Shown("CH_Panel"));
  ASSERT_TRUE(h.screen().RunOperation("Escape"));
  EXPECT_TRUE(Shown("Panel_Pause"));
}

// The bar's panels open over a region panel left open: Escape puts them away before it.
TEST_F(RegionPanelTest, EscapeClosesABarPanelBeforeTheRegionPanelUnderIt) {
  h.region(0).TabOn();
  for (const char* bar_button : {"Mini_Country_But", "Mini_Eco_But", "Mini_Diplomacy_But"}) {
    SCOPED_TRACE(bar_button);
    Press(bar_button);
    ASSERT_TRUE(h.screen().RunOperation("Escape"));
    EXPECT_TRUE(Shown("CH_Panel"));
  }
  for (const char* panel : {"CTR_Panel", "ECO_Panel", "DIP_Panel"}) EXPECT_FALSE(Shown(panel));
}

TEST_F(RegionPanelTest, RegionsReturnToTheirRightfulOwner) {
  GeneralScr& g = h.g();
  // Given back: the garrison joins the recruits; the receiver is told, and decides.
  RegionScr& taken = h.region(2);
  taken.Reg_Owner = kPlayer;
  taken.Recheck_Owner();
  taken.Reg_Garrison = taken.Reg_GarrisonLimit;
  taken.Reg_Build_1 = "Mine";
  g.Countries_Recruits[kPlayer] = 100;
  h.region(4).Reg_Owner = 2;
  h.region(4).Recheck_Owner();
  taken.TabOn();
  // The button asks first; only Yes gives the region back.
  Press("CH_Button_GiveRegBack");
  EXPECT_EQ(taken.Reg_Owner, kPlayer);
  Press("Confirm_Yes");
  EXPECT_EQ(taken.Reg_Owner, 2);
  EXPECT_EQ(taken.Reg_Garrison, 0);
  EXPECT_EQ(taken.Reg_Build_1, "Mine");
  EXPECT_EQ(g.Countries_Recruits[kPlayer], 100 + taken.Reg_GarrisonLimit);
  ASSERT_EQ(h.EventKinds(), std::vector<std::string>{"reggivenaccepted"});
  EXPECT_EQ(g.SelectedEvent->DO_Country, 2);
  // The panel left open under the event shows the region as it now stands: another's land.
  EXPECT_TRUE(Shown("CH_Panel"));
  EXPECT_EQ(taken.CH_Panel_Subtitle->text, g.Countries_Names[2]);
  EXPECT_FALSE(Shown("CH_Button_GiveRegBack"));
  EXPECT_FALSE(Shown("CH_Button_Build_1"));

  // Asked back: the holder decides; granted, the region turns with its buildings kept.
  RegionScr& held = h.region(5);
  held.Reg_Owner = 2;
  held.Recheck_Owner();
  held.Reg_Garrison = 30;
  held.Reg_Build_2 = "Bake";
  held.TabOn();
  Press("CH_Button_AskReg");
  EXPECT_EQ(h.country(2).D_OfferType, "AskRegion");
  EXPECT_EQ(h.country(2).D_Offer_P_Region.Get(), &held);
  EXPECT_EQ(h.country(2).D_Offer_A_Country, kPlayer);
  const size_t before = h.EventKinds().size();
  held.Reg_Owner = 2;  // whatever the decision did, answer both ways by hand
  held.Region_Ask_Rejected();
  EXPECT_EQ(h.EventKinds().back(), "regaskedrejected");
  EXPECT_EQ(g.SelectedEvent->DO_Country, 2);
  EXPECT_EQ(held.Reg_Owner, 2);
  held.Region_Ask_Accepted();
  EXPECT_EQ(h.EventKinds().back(), "regaskedaccepted");
  EXPECT_EQ(h.EventKinds().size(), before + 2);
  EXPECT_EQ(g.SelectedEvent->DO_Country, 2);
  EXPECT_EQ(held.Reg_Owner, kPlayer);
  EXPECT_EQ(held.Reg_Garrison, 0);
  EXPECT_EQ(held.Reg_Build_2, "Bake");
  EXPECT_FALSE(Shown("CH_Button_AskReg"));
  EXPECT_TRUE(Shown("CH_Button_Build_1"));
}

// "Give region back" is offered only while the player would keep land: never for the last region
// the player holds, even when it is another's by right.
TEST_F(RegionPanelTest, GivingBackIsHiddenWhileThePlayerHoldsOnlyThatRegion) {
  struct Case {
    const char* what;
    std::vector<int> held;  // the player's regions besides region 2
    bool offered;
  } cases[] = {
      {"the only region", {}, false},
      {"one of two", {5}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CampaignHarness fresh;
    ASSERT_TRUE(fresh.OpenNewGame("F1180", kPlayer, "EN", "OFF")) << fresh.error;
    for (int r : {0, 1, 5}) {
      if (std::find(c.held.begin(), c.held.end(), r) != c.held.end()) continue;
      fresh.region(r).Reg_Owner = 3;
      fresh.region(r).Recheck_Owner();
    }
    RegionScr& taken = fresh.region(2);
    taken.Reg_Owner = kPlayer;
    taken.Recheck_Owner();
    fresh.region(4).Reg_Owner = 2;  // the rightful owner lives on elsewhere
    fresh.region(4).Recheck_Owner();
    fresh.g().RefreshRegionsCount_ALL();
    ASSERT_EQ(fresh.g().Countries_Regions[kPlayer], static_cast<int32_t>(c.held.size()) + 1);
    ASSERT_EQ(taken.Reg_TrulyOwner, 2);
    taken.TabOn();
    const ui::Object* give = fresh.screen().FindLink("CH_Button_GiveRegBack");
    ASSERT_NE(give, nullptr);
    EXPECT_EQ(give->ShownInHierarchy(), c.offered);
  }
}

// A finger on the map, through the same hit test as the window.
// The region the panel shows is lit on the map, and only while the panel is open.
TEST_F(RegionPanelTest, TheRegionThePanelShowsIsLit) {
  // Beside the group of the regions' shapes.
  const auto* lit = dynamic_cast<const ui::Image*>(
      h.region(0).owner()->parent()->parent()->FindChild("Selection"));
  auto lit_region = [&]() -> int {
    h.app->Advance(0.05, h.error);
    if (!lit || !lit->ShownInHierarchy()) return -1;
    for (int r = 0; r < h.g().RegionCount(); ++r) {
      if (dynamic_cast<const ui::Image*>(h.region(r).owner())->polygon == lit->polygon) return r;
    }
    return -2;  // lit, but with no region's shape
  };
  ASSERT_NE(lit, nullptr);
  EXPECT_EQ(lit_region(), -1);
  ASSERT_EQ(h.screen().TapRegion(1), "");
  EXPECT_EQ(lit_region(), 1);
  ASSERT_EQ(h.screen().TapRegion(4), "");  // another country's region
  EXPECT_EQ(lit_region(), 4);
  PlayerArmyIn(5);
  ASSERT_EQ(h.screen().TapArmy(5), "");
  EXPECT_EQ(lit_region(), 5);
  Press("CH_Button_ClosePanel");
  EXPECT_EQ(lit_region(), -1);
}

TEST_F(RegionPanelTest, FingerTapsOnLandTokensAndSea) {
  GeneralScr& g = h.g();
  ArmyScr& army = PlayerArmyIn(1);
  // Land away from the shield and the token still opens the region.
  const ui::Vec2 shield = CentreOf(h.region(0).Reg_ShieldMain.Get());
  ASSERT_EQ(h.screen().TapPoint({shield.x, shield.y + 2}), "");
  EXPECT_EQ(g.SelectedRegion.Get(), &h.region(0));
  EXPECT_TRUE(Shown("GarrisonSlot"));
  ASSERT_EQ(h.screen().TapPoint(CentreOf(army.owner())), "");
  EXPECT_EQ(g.SelectedArmy.Get(), &army);
  EXPECT_TRUE(Shown("TroopsSlot"));
  // A panel's own buttons answer the finger; the sea puts the panel away.
  const ui::Object* close = h.region(0).CH_Button_ClosePanel.Get();
  ASSERT_EQ(h.screen().TapPoint(CentreOf(close)), "");
  EXPECT_FALSE(Shown("CH_Panel"));
  h.region(0).TabOn();
  const ui::Vec2 sea = Sea();
  ASSERT_GE(sea.x, 0) << "the fixture shows no sea";
  ASSERT_EQ(h.screen().TapPoint(sea), "");
  EXPECT_FALSE(Shown("CH_Panel"));
  // Taps the driver cannot make are errors, not silent successes.
  EXPECT_NE(h.screen().TapArmy(0), "");
  EXPECT_NE(h.screen().TapMarker(2), "");
  EXPECT_NE(h.screen().TapRegion(99), "");
}

}  // namespace

namespace {

using platform::sdl::OffscreenRenderer;
using platform::sdl::Pixels;

// Pixels of an object's rectangle (in screen pixels of the scene's mapping) near a colour.
int PixelsNear(const Pixels& p, const ui::Object& o, ui::Color c, int tolerance = 12) {
  const ui::Transform t = o.WorldTransform();
  const ui::Vec2 a = t.Apply({0, 0}), b = t.Apply(o.LocalSize());
  auto byte = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
  int n = 0;
  for (int y = std::max(0, static_cast<int>(a.y)); y < std::min(p.height, static_cast<int>(b.y));
       ++y) {
    for (int x = std::max(0, static_cast<int>(a.x)); x < std::min(p.width, static_cast<int>(b.x));
         ++x) {
      const uint32_t argb = p.At(x, y);
      n += std::abs(static_cast<int>((argb >> 16) & 255) - byte(c.r)) <= tolerance &&
           std::abs(static_cast<int>((argb >> 8) & 255) - byte(c.g)) <= tolerance &&
           std::abs(static_cast<int>(argb & 255) - byte(c.b)) <= tolerance;
    }
  }
  return n;
}

float Area(const ui::Object& o) {
  const ui::Transform t = o.WorldTransform();
  const ui::Vec2 s = o.LocalSize();
  return s.x * t.scale.x * s.y * t.scale.y;
}

// The panels and markers as drawn on the real Viking map, England playing: each where it belongs
// and in its own colours.
TEST(RegionPanelDrawingTest, PanelsAndMarkersAreDrawnWhereTheyBelong) {
  CampaignHarness h(testing_support::RealData());
  ASSERT_TRUE(h.OpenNewGame("V", 1, "EN")) << h.error;
  OffscreenRenderer renderer(testing_support::RealData());
  Pixels pixels;
  auto render = [&] {
    platform::sdl::FitSceneToOutput(h.screen().scene(), 1920, 1080);
    ASSERT_TRUE(renderer.Render(h.screen().scene(), 1920, 1080, pixels, h.error)) << h.error;
  };
  constexpr ui::Color kParchment{0.945f, 0.894f, 0.765f, 1};
  constexpr ui::Color kWarRed{0.761f, 0.267f, 0.173f, 1};
  // Mercia (region 5) holds an English army; Powys (region 14), beside it, a Welsh one.
  RegionScr& mercia = h.region(5);
  ASSERT_NE(mercia.Army(), nullptr);
  mercia.TabOn();
  render();
  const ui::Object& panel = *mercia.CH_Panel;
  EXPECT_GT(PixelsNear(pixels, panel, kParchment), Area(panel) / 3) << "the region panel's card";
  EXPECT_GT(PixelsNear(pixels, *mercia.CH_Panel_Title, {0.165f, 0.102f, 0.055f, 1}, 40), 200)
      << "its title";

  ArmyScr& army = *mercia.Army();
  army.TabOn();
  h.g().Army_Move();
  h.app->Advance(0.1, h.error);  // the map slides the army's region out from under the panel
  render();
  int markers = 0;
  for (int32_t i = 0; i < h.g().RegionCount(); ++i) {
    const ui::Button* move = h.region(i).My_Move_Ally.Get();
    if (!move->ShownInHierarchy()) continue;
    ++markers;
    const ui::Object& face = *move->FindChild("Face");
    EXPECT_GT(PixelsNear(pixels, face, static_cast<const ui::Image&>(face).color), Area(face) / 3)
        << i;
  }
  EXPECT_GT(markers, 0);

  h.War(1, 2);
  h.g().Countries_ArmyPass[2] = "NO";  // war ends the passage a swap would use
  army.TabOn();
  h.g().Army_Move();
  ASSERT_EQ(h.screen().TapMarker(14), "");
  render();
  const ui::Object& attack = *mercia.PRA_Panel;
  EXPECT_GT(PixelsNear(pixels, attack, kParchment), Area(attack) / 4) << "the pre-attack card";
  EXPECT_GT(PixelsNear(pixels, *mercia.PRA_But_Attack, kWarRed, 20),
            Area(*mercia.PRA_But_Attack) / 2);
}

}  // namespace
