// The sheet builder on small tables, and the campaign screen's panel table against the screen it
// describes.
#include "layout/sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/campaign_pause.h"
#include "layout/panel_registry.h"
#include "support/campaign_harness.h"

namespace {

using namespace layout;
using testing_support::CampaignHarness;

struct Holder {
  ui::Ref<ui::Object> Card;
  ui::Ref<ui::Button> Ok, Cancel;
  ui::Ref<ui::Text> Line;
  void VisitLinks(ui::LinkVisitor& v) {
    v("Card", Card);
    v("Ok", Ok);
    v("Cancel", Cancel);
    v("Line", Line);
  }
};

constexpr Node kCard[] = {
    {.name = "Card",
     .style = Style::kFramedCard,
     .spot = kCardSpot,
     .size = {600, 0},
     .link = "Card",
     .flow = Column(30, 10),
     .hidden = true},
    {.name = "Line",
     .parent = "Card",
     .style = Style::kBody,
     .size = {500, 80},
     .link = "Line",
     .key = "Panel_Quit_Main",
     .text = "Quit?"},
    {.name = "Answers", .parent = "Card", .size = {kStretch, 100}, .flow = Row(0, 20), .before = 5},
    {.name = "Ok",
     .parent = "Answers",
     .style = Style::kDanger,
     .size = {kStretch, kStretch},
     .link = "Ok",
     .op = "Do",
     .key = "Panel_Quit_Yes",
     .text = "Yes"},
    {.name = "Cancel",
     .parent = "Answers",
     .style = Style::kSecondary,
     .size = {140, kStretch},
     .link = "Cancel",
     .op = "Undo",
     .key = "Panel_Quit_No",
     .text = "No",
     .font = 90,
     .fit = {.smallest = 20}},
};

TEST(SheetTest, BuildsStylesFlowsAndLinksATable) {
  ui::Scene scene;
  Holder links;
  Labels labels;
  const Sheet sheet = BuildSheet(scene, nullptr, kCard, {LinksOf(links)}, labels);

  ASSERT_NE(links.Card.Get(), nullptr);
  EXPECT_FALSE(links.Card->shown());
  EXPECT_TRUE(links.Card->raycast_target);
  EXPECT_NE(links.Card->FindChild("Inner"), nullptr);  // the framed card's inner border
  // The card hugs its column: padding, the line, the gap, the extra room, the row, padding.
  EXPECT_EQ(links.Card->rect.size, (ui::Vec2{600, 30 + 80 + 10 + 5 + 100 + 30}));
  EXPECT_EQ(links.Line->rect.position, (ui::Vec2{0, 30}));
  ui::Object* answers = sheet["Answers"];
  ASSERT_NE(answers, nullptr);
  EXPECT_EQ(answers->rect.position, (ui::Vec2{0, 125}));
  EXPECT_EQ(answers->rect.size, (ui::Vec2{540, 100}));
  // Along the row the stretching button takes what the fixed one leaves.
  EXPECT_EQ(links.Ok->rect.size, (ui::Vec2{540 - 140 - 20, 100}));
  EXPECT_EQ(links.Cancel->rect.position, (ui::Vec2{540 - 140, 0}));
  EXPECT_EQ(links.Ok->operation, "Do");
  EXPECT_EQ(links.Ok->color.r, palette::kWarRed.r);
  ASSERT_NE(links.Ok->FindText(), nullptr);
  EXPECT_EQ(links.Ok->FindText()->text, "Yes");  // the catalogue's English
  // Too large for its box in either language: shrunk, but not under its smallest size.
  EXPECT_LT(links.Cancel->FindText()->font_size, 90);
  EXPECT_GE(links.Cancel->FindText()->font_size, 20);
  // The captions with keys are the catalogue's to fill.
  std::vector<std::string> keys;
  for (const auto& [key, text] : labels) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"Panel_Quit_Main", "Panel_Quit_Yes", "Panel_Quit_No"}));
}

TEST(SheetTest, AGridFillsRowsOfCells) {
  constexpr Node kGrid[] = {
      {.name = "G", .spot = Pin(kTopLeft), .size = {320, 0}, .flow = Grid(10, 20, 2)},
      {.name = "A", .parent = "G", .style = Style::kSecondary, .size = {kStretch, 50}},
      {.name = "B", .parent = "G", .style = Style::kSecondary, .size = {kStretch, 50}},
      {.name = "C", .parent = "G", .style = Style::kSecondary, .size = {kStretch, 50}},
  };
  ui::Scene scene;
  Labels labels;
  const Sheet sheet = BuildSheet(scene, nullptr, kGrid, {}, labels);
  EXPECT_EQ(sheet["G"]->rect.size, (ui::Vec2{320, 10 + 50 + 20 + 50 + 10}));
  EXPECT_EQ(sheet["B"]->rect.position, (ui::Vec2{10 + 140 + 20, 10}));
  EXPECT_EQ(sheet["C"]->rect.position, (ui::Vec2{10, 80}));
  EXPECT_EQ(sheet["C"]->rect.size, (ui::Vec2{140, 50}));
}

// A card grows until its smallest caption and button reach the goals on a small phone, and never
// past the room it has.
TEST(SheetTest, GoalScaleGrowsASmallCardOnASmallScreen) {
  ui::Scene scene;
  Holder links;
  Labels labels;
  BuildSheet(scene, nullptr, kCard, {LinksOf(links)}, labels);
  EXPECT_EQ(GoalScale(*links.Card.Get(), 1), 1);
  // At a third of a pixel per reference pixel the 100 high buttons are 33 px and the 30 px
  // captions 10: the card grows by what the worse of them needs.
  EXPECT_NEAR(GoalScale(*links.Card.Get(), 1.0f / 3), 14.0f / (30.0f / 3), 0.01);
  links.Cancel->FindText()->font_size = 10;
  EXPECT_NEAR(GoalScale(*links.Card.Get(), 1.0f / 3), 14.0f / (10.0f / 3), 0.01);
  // Hidden parts do not count.
  links.Cancel->SetShown(false);
  EXPECT_NEAR(GoalScale(*links.Card.Get(), 1.0f / 3), 14.0f / (30.0f / 3), 0.01);
}

class PanelRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.OpenNewGame("F1180", 1, "EN", "OFF")) << h.error; }
  const PanelRegistry& panels() { return h.screen().panels(); }
  CampaignHarness h;
};

// Every row names a panel of the screen, in the order the screen draws them; the tutorial's card
// is there on the tutorial only.
TEST_F(PanelRegistryTest, RowsAreThePanelsInDrawingOrder) {
  const PanelRegistry& p = panels();
  const ui::Object* below = nullptr;
  for (size_t i = 0; i < p.rows().size(); ++i) {
    const ui::Object* panel = p.Panel(i);
    if (p.rows()[i].panel == "TutorDown") {
      EXPECT_EQ(panel, nullptr);
      continue;
    }
    ASSERT_NE(panel, nullptr) << p.rows()[i].panel;
    EXPECT_NE(p.Card(i), nullptr) << p.rows()[i].panel;
    if (below) {
      EXPECT_TRUE(ui::DrawnAbove(*panel, *below)) << p.rows()[i].panel;
    }
    below = panel;
  }
}

// Escape puts away the panel drawn on top, then the next; with none open it pauses. Each panel
// that comes or goes makes its row's sound.
TEST_F(PanelRegistryTest, EscapeClosesTheTopmostThenPauses) {
  GeneralScr& g = h.g();
  ASSERT_TRUE(h.screen().RunOperation("Dip_TabOnOpen"));
  ASSERT_TRUE(g.DIP_Panel->ShownInHierarchy());
  h.screen().RunOperation("Pause_Open");
  ui::Object* pause_card = h.screen().FindLink("Panel_Pause");
  ASSERT_TRUE(pause_card->ShownInHierarchy());
  h.screen().RunOperation("Escape");
  EXPECT_FALSE(pause_card->ShownInHierarchy());
  EXPECT_TRUE(g.DIP_Panel->ShownInHierarchy());
  h.screen().RunOperation("Escape");
  EXPECT_FALSE(g.DIP_Panel->ShownInHierarchy());
  h.screen().RunOperation("Escape");
  EXPECT_TRUE(pause_card->ShownInHierarchy());

  const std::vector<bool> none(panels().rows().size(), false);
  const std::vector<bool> now = panels().Shown();
  EXPECT_EQ(panels().SoundOfChange(none, now), SoundKind::kPanelOpen);
  EXPECT_EQ(panels().SoundOfChange(now, none), SoundKind::kPanelClose);
  EXPECT_EQ(panels().SoundOfChange(now, now), SoundKind::kTap);
}

}  // namespace

namespace {

// The warning keeps out from under the region panel: beside it on a wide window, where it wraps
// into lines that still read rather than shrinking to nothing when the room is narrow, and above
// it where the panel is a bottom sheet (an upright window).
TEST_F(PanelRegistryTest, TheWarningNeverRunsUnderThePanelBesideTheMap) {
  GeneralScr& g = h.g();
  h.region(0).TabOn();
  const ui::Object* panel = h.region(0).CH_Panel.Get();
  ASSERT_TRUE(panel && panel->ShownInHierarchy());
  g.WarmingText->text = "You can't disband troops, the army must have at least 100 troops\n";
  for (ui::Vec2 window : {ui::Vec2{1920, 1080}, ui::Vec2{720, 1280}}) {
    ui::Scene& scene = h.screen().scene();
    const float pixels = std::min(window.y / 1080, window.x / 1080);
    scene.SetRootSize({window.x / pixels, window.y / pixels});
    ui::Transform mapping;
    mapping.scale = {pixels, pixels};
    scene.SetScreenMapping(mapping);
    h.screen().Arrange();
    g.WarmingText->text += " ";  // fitted again at the bar's next look
    ASSERT_TRUE(h.app->Advance(1, h.error)) << h.error;
    const ui::Text* warning = g.WarmingText.Get();
    // Beside the panel down the right, or above the bottom sheet of an upright window.
    const ui::Vec2 end = warning->WorldTransform().Apply(warning->LocalSize());
    const ui::Vec2 corner = panel->WorldTransform().Apply({0, 0});
    EXPECT_TRUE(end.x <= corner.x || end.y <= corner.y) << window.x;
    EXPECT_GE(warning->font_size * warning->rect.scale.y * pixels, kGoalTextPixels - 0.01f)
        << window.x;
  }
}

// The pre-attack card opens over the army panel; it keeps beside the panel on a wide window and
// above the bottom sheet on an upright one, in the window above the bar (it overlapped the panel
// at every shape).
TEST_F(PanelRegistryTest, ThePreAttackCardKeepsClearOfTheArmyPanel) {
  GeneralScr& g = h.g();
  h.region(0).TabOn();
  const ui::Object* panel = h.region(0).CH_Panel.Get();
  ui::Object* card = h.region(0).PRA_Panel.Get();
  ASSERT_TRUE(panel && card && panel->ShownInHierarchy());
  card->SetShown(true);
  auto box = [](const ui::Object& o) {
    const ui::Transform t = o.WorldTransform();
    const ui::Vec2 a = t.Apply({0, 0}), b = t.Apply(o.LocalSize());
    return std::pair{ui::Vec2{std::min(a.x, b.x), std::min(a.y, b.y)},
                     ui::Vec2{std::max(a.x, b.x), std::max(a.y, b.y)}};
  };
  for (ui::Vec2 window : {ui::Vec2{1920, 1080}, ui::Vec2{1024, 768}, ui::Vec2{720, 1280}}) {
    ui::Scene& scene = h.screen().scene();
    const float pixels = std::min(window.y / 1080, window.x / 1080);
    scene.SetRootSize({window.x / pixels, window.y / pixels});
    ui::Transform mapping;
    mapping.scale = {pixels, pixels};
    scene.SetScreenMapping(mapping);
    h.screen().Arrange();
    const auto [c0, c1] = box(*card);
    const auto [p0, p1] = box(*panel);
    EXPECT_TRUE(c1.x <= p0.x || c1.y <= p0.y) << window.x;
    const auto [b0, b1] = box(*g.screen->scene().root().FindChild("MainBar"));
    EXPECT_TRUE(c0.x >= 0 && c0.y >= 0 && c1.x <= window.x && c1.y <= b0.y) << window.x;
  }
}

}  // namespace

namespace {

// Each kind of building's name reads above its price in both languages: on one line, or on two
// that end before the price begins («Золотой рудник» ran into its price).
TEST(BuildPanelTest, EachNameKeepsAboveItsPrice) {
  for (const char* language : {"EN", "RU"}) {
    CampaignHarness h;
    ASSERT_TRUE(h.OpenNewGame("F1180", 1, language, "OFF")) << h.error;
    for (const char* kind : {"Bakery", "Mine", "Camp"}) {
      const std::string name = std::string("CHB_Button_Build_") + kind;
      auto* button = dynamic_cast<ui::Button*>(h.screen().FindLink(name));
      ASSERT_NE(button, nullptr) << name;
      const ui::Text* caption = button->FindText();
      const ui::Object* price = h.screen().FindLink(std::string("Price_") + kind + "_Txt");
      ASSERT_TRUE(caption && price) << name;
      const ui::Vec2 box = caption->LocalSize();
      const int lines = WrappedLines(caption->text, caption->font_size, box.x);
      EXPECT_LE(lines * caption->font_size * 1.15f, box.y + 1) << language << " " << name;
      const float caption_bottom = caption->WorldTransform().Apply(box).y;
      EXPECT_LE(caption_bottom, price->WorldTransform().Apply({0, 0}).y + 1)
          << language << " " << name;
    }
  }
}

}  // namespace

namespace {

// Every node a row lists for the tutorial to point at is on that row's panel.
TEST_F(PanelRegistryTest, EveryListedSightIsOnItsPanel) {
  for (const PanelRow& row : panels().rows()) {
    std::string_view list = row.sights;
    while (!list.empty()) {
      const size_t end = list.find(' ');
      const std::string_view name = list.substr(0, end);
      EXPECT_NE(panels().Sight(name), nullptr) << row.panel << ": " << name;
      if (end == std::string_view::npos) break;
      list.remove_prefix(end + 1);
    }
  }
  EXPECT_EQ(panels().Sight("MapViewport"), nullptr);  // not a panel's node
}

}  // namespace
