#include "app/keys.h"

#include <gtest/gtest.h>

#include "layout/key_help.h"
#include "layout/map_view.h"
#include "platform/sdl/render.h"
#include "support/campaign_harness.h"

namespace {

using app::Key;

class KeysTest : public ::testing::Test {
 protected:
  void Open(const std::string& language) {
    ASSERT_TRUE(h.OpenNewGame("V", 1, language)) << h.error;
    platform::sdl::FitSceneToOutput(h.screen().scene(), 1560, 720);
    ASSERT_TRUE(h.app->Advance(0.05, h.error));
  }
  void Press(Key key) {
    app::PressKey(h.screen(), key);
    ASSERT_TRUE(h.app->Advance(0.05, h.error)) << h.error;
  }
  ui::Vec2 MapAt() { return h.g().MapContent->rect.position; }
  const ui::Object* Layer() { return h.screen().scene().root().FindChild("KeyHelp_Layer"); }
  testing_support::CampaignHarness h{testing_support::RealData()};
};

// Arrows move the view where they point, + and − zoom about the middle, Escape opens the pause
// menu and closes it again, Enter ends the turn.
TEST_F(KeysTest, KeysMoveZoomPauseAndEndTheTurn) {
  Open("EN");
  layout::MapView& view = h.screen().map_view();
  const float scale = view.Scale();
  Press(Key::kZoomIn);
  EXPECT_GT(view.Scale(), scale);
  Press(Key::kZoomOut);
  EXPECT_NEAR(view.Scale(), scale, 1e-3f);
  // Close up, so that the map has room to move every way.
  view.ZoomAt({780, 360}, view.MaxScale());
  struct Arrow {
    Key key;
    float dx, dy;  // the sign the map's position moves by
  } arrows[] = {{Key::kLeft, 1, 0}, {Key::kRight, -1, 0}, {Key::kUp, 0, 1}, {Key::kDown, 0, -1}};
  for (const Arrow& a : arrows) {
    // From the middle of the map's range, so that the edge does not stop it.
    const ui::Vec2 before = MapAt();
    Press(a.key);
    const ui::Vec2 after = MapAt();
    Press(a.key == Key::kLeft    ? Key::kRight
          : a.key == Key::kRight ? Key::kLeft
          : a.key == Key::kUp    ? Key::kDown
                                 : Key::kUp);
    EXPECT_GT((after.x - before.x) * a.dx + (after.y - before.y) * a.dy, 10) << int(a.key);
    EXPECT_NEAR(MapAt().x, before.x, 0.5f);
    EXPECT_NEAR(MapAt().y, before.y, 0.5f);
  }

  const ui::Object* pause = h.screen().scene().root().FindChild("Pause_Layer");
  Press(Key::kEscape);
  EXPECT_TRUE(pause->shown());
  Press(Key::kEnter);  // the end-of-turn button is under the menu
  EXPECT_FALSE(h.g().BlockingPanel->shown());
  Press(Key::kEscape);
  EXPECT_FALSE(pause->shown());
  const int32_t turn = h.g().CurrentingTurn;
  Press(Key::kEnter);
  EXPECT_TRUE(h.g().BlockingPanel->shown());
  ASSERT_TRUE(h.app->Settle(600, h.error)) << h.error;
  EXPECT_EQ(h.g().CurrentingTurn, turn + 1);
}

// While the computer plays no key does anything: not the map, the menu, the help or Enter.
TEST_F(KeysTest, NoKeyWorksWhileTheComputerPlays) {
  Open("EN");
  Press(Key::kEnter);
  ASSERT_TRUE(h.screen().InputBlocked());
  const ui::Vec2 at = MapAt();
  const float scale = h.screen().map_view().Scale();
  for (Key key :
       {Key::kLeft, Key::kUp, Key::kZoomIn, Key::kZoomOut, Key::kEscape, Key::kHelp, Key::kEnter}) {
    app::PressKey(h.screen(), key);
  }
  EXPECT_EQ(MapAt(), at);
  EXPECT_EQ(h.screen().map_view().Scale(), scale);
  EXPECT_FALSE(h.screen().scene().root().FindChild("Pause_Layer")->shown());
  EXPECT_FALSE(layout::KeyHelpShown(h.screen()));
  const int32_t turn = h.g().CurrentingTurn;
  ASSERT_TRUE(h.app->Settle(600, h.error)) << h.error;
  EXPECT_EQ(h.g().CurrentingTurn, turn + 1);  // one end of turn, not two
}

// F1 shows the key help in the game's language, on top of everything; while it is open the other
// keys wait; F1, Escape, its Close button and a tap beside it close it. Its Close is a finger
// target, and on an upright phone the card fits the window.
class KeyHelpTest : public KeysTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(KeyHelpTest, ListsTheKeysInTheGamesLanguageAndCloses) {
  {
    const char* language = GetParam();
    Open(language);
    Press(Key::kHelp);
    ASSERT_TRUE(layout::KeyHelpShown(h.screen()));
    const ui::Object& root = h.screen().scene().root();
    EXPECT_EQ(root.children().back().get(), Layer());
    std::vector<std::string> texts;
    std::vector<const ui::Object*> stack = {Layer()};
    while (!stack.empty()) {
      const ui::Object* o = stack.back();
      stack.pop_back();
      if (o->kind() == ui::ObjectKind::kText)
        texts.push_back(static_cast<const ui::Text*>(o)->text);
      for (const auto& c : o->children()) stack.push_back(c.get());
    }
    const bool ru = std::string(language) == "RU";
    for (const layout::KeyHelpRow& row : layout::kKeyHelpRows) {
      EXPECT_NE(std::find(texts.begin(), texts.end(), row.keys), texts.end()) << row.keys;
      const std::string what(
          TextOf(row.what).Text(ru ? TextLanguage::kRussian : TextLanguage::kEnglish));
      EXPECT_NE(std::find(texts.begin(), texts.end(), what), texts.end()) << what;
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), ru ? "Клавиши" : "Keys"), texts.end());

    Press(Key::kEnter);
    Press(Key::kEscape);  // closes the help, not the game behind it
    EXPECT_FALSE(layout::KeyHelpShown(h.screen()));
    EXPECT_FALSE(h.g().BlockingPanel->shown());
    EXPECT_FALSE(root.FindChild("Pause_Layer")->shown());
    Press(Key::kHelp);
    Press(Key::kHelp);
    EXPECT_FALSE(layout::KeyHelpShown(h.screen()));

    // Its Close button, on an upright phone.
    platform::sdl::FitSceneToOutput(h.screen().scene(), 540, 1170);
    ASSERT_TRUE(h.app->Advance(0.05, h.error));
    Press(Key::kHelp);
    const ui::Object* card = Layer()->FindChild("KeyHelp_Card");
    const ui::Transform t = card->WorldTransform();
    const ui::Vec2 a = t.Apply({0, 0}), b = t.Apply(card->LocalSize());
    EXPECT_GE(a.x, 0);
    EXPECT_LE(b.x, 540);
    auto* close = dynamic_cast<ui::Button*>(card->FindChild("KeyHelp_CloseBut"));
    ASSERT_NE(close, nullptr);
    EXPECT_GE(close->rect.size.y, 96);
    const ui::Vec2 centre =
        close->WorldTransform().Apply({close->LocalSize().x / 2, close->LocalSize().y / 2});
    h.screen().TapPoint(centre);
    EXPECT_FALSE(layout::KeyHelpShown(h.screen()));
    // A tap beside the card.
    Press(Key::kHelp);
    h.screen().TapPoint({4, 4});
    EXPECT_FALSE(layout::KeyHelpShown(h.screen()));
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, KeyHelpTest, ::testing::Values("EN", "RU"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
