// The main menu as a player sees it, drawn offscreen from the real campaign data: every card fits
// every shape of window from 4:3 to 21:9 with finger-sized targets that nothing covers, and the
// pictures show the campaigns' maps in their countries' colours.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/scenario_data.h"
#include "frontend/text_catalogue.h"
#include "layout/widgets.h"
#include "platform/sdl/render.h"
#include "support/menu_harness.h"
#include "support/screen_pixels.h"

namespace {

using namespace testing_support::pixels;
using testing_support::MenuHarness;

std::vector<const ui::Button*> ShownButtons(const ui::Object& root) {
  std::vector<const ui::Button*> buttons;
  std::vector<const ui::Object*> stack = {&root};
  while (!stack.empty()) {
    const ui::Object* o = stack.back();
    stack.pop_back();
    if (!o->shown()) continue;
    for (const auto& child : o->children()) stack.push_back(child.get());
    if (o->kind() == ui::ObjectKind::kButton) buttons.push_back(static_cast<const ui::Button*>(o));
  }
  return buttons;
}

struct State {
  const char* name;
  std::vector<const char*> presses;
  size_t buttons;  // how many a player can see
};

// In each state of the menu and each shape of window: every shown button is inside the window,
// at least 96 reference pixels tall and wide, and the topmost thing at its centre.
TEST(MenuScreenTest, EveryCardFitsEveryShapeWithFingerSizedTargets) {
  const State states[] = {
      {"note", {}, 1},
      {"menu", {"IAgreeButton"}, 8},
      {"campaign V", {"IAgreeButton", "NewGameButton"}, 10},
      {"campaign R", {"IAgreeButton", "NewGameButton", "SP_RightScenario", "SP_RightScenario"}, 10},
      {"new game over a saved one", {"NewGameButton", "SP_StartButton"}, 2},
      {"quit", {"IAgreeButton", "QuitButton"}, 2},
  };
  for (const char* language : {"EN", "RU"}) {
    for (const State& state : states) {
      for (int width : {1440, 1920, 2520}) {
        SCOPED_TRACE(std::string(language) + " " + state.name + " at " + std::to_string(width));
        MenuHarness h;
        h.store->SetString("Language", language);
        if (std::string(state.name).starts_with("new game")) h.SavedGame("V");
        ASSERT_TRUE(h.Open()) << h.error;
        for (const char* press : state.presses) ASSERT_TRUE(h.Press(press)) << press;
        ui::Scene& scene = h.app->screen()->scene();
        platform::sdl::FitSceneToOutput(scene, width, 1080);
        ASSERT_TRUE(h.app->Advance(0.5, h.error));  // the pictures follow the window
        size_t reachable = 0;
        for (const ui::Button* b : ShownButtons(scene.root())) {
          const Box box = BoxOf(*b);
          if (scene.HitTest({(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2}) != b)
            continue;  // under a card
          ++reachable;
          EXPECT_GE(box.x0, 0) << b->name;
          EXPECT_LE(box.x1, width + 0.01f) << b->name;
          EXPECT_GE(box.y0, 0) << b->name;
          EXPECT_LE(box.y1, 1080.01f) << b->name;
          EXPECT_GE(box.y1 - box.y0, 96 - 0.01f) << b->name;
          EXPECT_GE(box.x1 - box.x0, 96 - 0.01f) << b->name;
        }
        EXPECT_EQ(reachable, state.buttons);
      }
    }
  }
}

// On a window taller than wide the campaign's map, its description and the countries' column lie
// one under another, none over another, and the map takes most of the card's width.
TEST(MenuScreenTest, TheCampaignPanelStacksOnAnUprightWindow) {
  for (auto [w, h_] : {std::pair{720, 1280}, {1080, 2400}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h_));
    MenuHarness h;
    h.store->SetString("Language", "RU");
    ASSERT_TRUE(h.Open()) << h.error;
    ASSERT_TRUE(h.Press("IAgreeButton") && h.Press("NewGameButton"));
    ui::Scene& scene = h.app->screen()->scene();
    platform::sdl::FitSceneToOutput(scene, w, h_);
    ASSERT_TRUE(h.app->Advance(0.5, h.error));
    const ui::Object* veil = h.app->screen()->FindLink("Panel_Scenario");
    ASSERT_TRUE(veil && veil->ShownInHierarchy());
    const ui::Object& card = *veil->FindChild("ScenarioCard");
    const Box map = BoxOf(*card.FindChild("CampaignArea")->FindChild("MapFrame"));
    const Box title = BoxOf(*h.app->screen()->FindLink("SP_ScenarioTitle"));
    const Box column = BoxOf(*card.FindChild("CountryColumn"));
    EXPECT_FALSE(map.Overlaps(title));
    EXPECT_FALSE(map.Overlaps(column));
    EXPECT_FALSE(title.Overlaps(column));
    EXPECT_GT(map.x1 - map.x0, 0.6f * static_cast<float>(w));
    EXPECT_LE(title.y1, static_cast<float>(h_));
  }
}

// Where the campaign choice scrolls (a phone held sideways, a narrow one held upright) Start is
// below the fold: a bar in the margin says the card goes on.
TEST(MenuScreenTest, TheCampaignChoiceShowsThatItScrolls) {
  for (auto [w, h_] : {std::pair{780, 360}, {360, 780}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h_));
    MenuHarness h;
    h.store->SetString("Language", "RU");
    ASSERT_TRUE(h.Open()) << h.error;
    ASSERT_TRUE(h.Press("IAgreeButton") && h.Press("NewGameButton"));
    ui::Scene& scene = h.app->screen()->scene();
    platform::sdl::FitSceneToOutput(scene, w, h_);
    ASSERT_TRUE(h.app->Advance(0.5, h.error));
    std::vector<const ui::Object*> stack = {&scene.root()};
    const ui::Object* sign = nullptr;
    while (!stack.empty() && !sign) {
      const ui::Object* o = stack.back();
      stack.pop_back();
      if (o->name == "SP_Area_More") sign = o;
      for (const auto& child : o->children()) stack.push_back(child.get());
    }
    ASSERT_TRUE(sign) << "the campaign choice's scroll area has no scroll bar";
    EXPECT_TRUE(sign->ShownInHierarchy());
  }
}

// Without a saved game the frame beside Continue says so in words, in either language, and is
// no button; a saved game's picture covers the words.
TEST(MenuScreenTest, TheFrameBesideContinueSaysThereIsNoSavedGame) {
  for (const char* language : {"EN", "RU"}) {
    for (bool saved : {false, true}) {
      SCOPED_TRACE(std::string(language) + (saved ? " saved" : " none"));
      MenuHarness h;
      h.store->SetString("Language", language);
      h.store->SetString("Note", "DONE");
      if (saved) h.SavedGame("V");
      ASSERT_TRUE(h.Open()) << h.error;
      ui::Scene& scene = h.app->screen()->scene();
      platform::sdl::FitSceneToOutput(scene, 1920, 1080);
      ASSERT_TRUE(h.app->Advance(0.5, h.error));
      auto* words = dynamic_cast<ui::Text*>(h.app->screen()->FindLink("TR_NoSavedGame"));
      ASSERT_NE(words, nullptr);
      const MenuText* row = FindMenuText("TR_NoSavedGame");
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(words->text, std::string(language) == "RU" ? row->russian : row->english);
      ASSERT_TRUE(words->ShownInHierarchy());
      // Each word keeps inside the frame: the words wrap, a word cannot.
      std::stringstream split{words->text};
      for (std::string word; split >> word;)
        EXPECT_LE(layout::TextWidth(word, words->font_size), words->LocalSize().x) << word;
      const Box box = BoxOf(*words);
      const ui::Object* top = scene.HitTest({(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2});
      EXPECT_TRUE(!top || top->kind() != ui::ObjectKind::kButton) << top->name;
      const ui::Object* map = h.app->screen()->FindLink("V_Map");
      ASSERT_NE(map, nullptr);
      EXPECT_EQ(map->ShownInHierarchy(), saved);
      if (saved) {
        const Box picture = BoxOf(*map);
        EXPECT_TRUE(picture.x0 <= box.x0 && picture.y0 <= box.y0 && picture.x1 >= box.x1 &&
                    picture.y1 >= box.y1);
      }
    }
  }
}

// The campaign panel's heading takes as many lines as it wraps to, inside the card's inner
// border, on windows held upright, on phones held sideways and on a 4:3 tablet.
TEST(MenuScreenTest, TheCampaignHeadingKeepsInsideTheCard) {
  for (const char* language : {"EN", "RU"}) {
    for (auto [w, h_] :
         {std::pair{360, 780}, {720, 1280}, {1080, 2400}, {780, 360}, {1024, 768}, {1920, 1080}}) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(w) + "x" + std::to_string(h_));
      MenuHarness h;
      h.store->SetString("Language", language);
      ASSERT_TRUE(h.Open()) << h.error;
      ASSERT_TRUE(h.Press("IAgreeButton") && h.Press("NewGameButton"));
      ui::Scene& scene = h.app->screen()->scene();
      platform::sdl::FitSceneToOutput(scene, w, h_);
      ASSERT_TRUE(h.app->Advance(0.5, h.error));
      auto* heading = dynamic_cast<ui::Text*>(h.app->screen()->FindLink("TR_SC_ChooseScenario"));
      ASSERT_NE(heading, nullptr);
      const ui::Vec2 room = heading->LocalSize();
      // Measured a little narrower than drawn: the renderer breaks a line before it is full.
      const int lines = layout::WrappedLines(heading->text, heading->font_size, room.x * 0.9f);
      EXPECT_LE(static_cast<float>(lines) * heading->font_size * 1.164f, room.y) << lines;
      const ui::Object& card =
          *h.app->screen()->FindLink("Panel_Scenario")->FindChild("ScenarioCard");
      const Box box = BoxOf(*heading), inner = BoxOf(*card.FindChild("Inner"));
      EXPECT_GE(box.y0, inner.y0);
      // Above the rule beside Close, or under it in the part that scrolls.
      const Box rule = BoxOf(*card.FindChild("Divider"));
      EXPECT_TRUE(box.y1 <= rule.y0 || box.y0 >= rule.y1) << box.y0 << ".." << box.y1;
    }
  }
}

// A brass button's shine lies on the button whatever width the window's arrangement gives it.
TEST(MenuScreenTest, EveryShineStaysOnItsButton) {
  for (auto [w, h_] : {std::pair{360, 780}, {780, 360}, {1920, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h_));
    MenuHarness h;
    h.store->SetString("Note", "DONE");
    ASSERT_TRUE(h.Open()) << h.error;
    ASSERT_TRUE(h.Press("NewGameButton"));
    ui::Scene& scene = h.app->screen()->scene();
    platform::sdl::FitSceneToOutput(scene, w, h_);
    ASSERT_TRUE(h.app->Advance(0.5, h.error));
    int shines = 0;
    std::vector<const ui::Object*> stack = {&scene.root()};
    while (!stack.empty()) {
      const ui::Object* o = stack.back();
      stack.pop_back();
      for (const auto& child : o->children()) stack.push_back(child.get());
      if (o->name != "Shine" || !o->parent()) continue;
      ++shines;
      const Box shine = BoxOf(*o), button = BoxOf(*o->parent());
      EXPECT_TRUE(shine.x0 >= button.x0 && shine.x1 <= button.x1 && shine.y0 >= button.y0 &&
                  shine.y1 <= button.y1)
          << o->parent()->name;
    }
    EXPECT_GE(shines, 4);  // Continue, I agree, Start and the notices' OK
  }
}

// The cards and the pictures as drawn: Continue in brass beside the saved campaign's map, the
// campaign panel's map in the colours of the countries that hold land, the chosen shield.
TEST(MenuScreenTest, MenuAndCampaignPanelAreDrawn) {
  for (const char* campaign : {"V", "F1180", "R"}) {
    SCOPED_TRACE(campaign);
    ScenarioData data;
    std::string error;
    ASSERT_TRUE(LoadScenarioFile(ScenarioPath(testing_support::RealData(), campaign), data, error))
        << error;
    MenuHarness h;
    h.SavedGame(campaign);
    ASSERT_TRUE(h.Open()) << h.error;
    platform::sdl::OffscreenRenderer renderer(testing_support::RealData());
    ui::Scene& scene = h.app->screen()->scene();
    platform::sdl::FitSceneToOutput(scene, 1920, 1080);
    Pixels pixels;
    ASSERT_TRUE(renderer.Render(scene, 1920, 1080, pixels, h.error)) << h.error;
    MMenuScr& m = h.menu();
    EXPECT_GT(CountNear(pixels, BoxOf(*m.ContinueButton), Of(layout::palette::kBrass), 12), 15000);
    EXPECT_GT(CountNear(pixels, BoxOf(*m.NewGameButton), Of(layout::palette::kButtonWood), 12),
              20000);
    // The saved campaign's picture, in its countries' colours.
    const ui::Object& saved = *h.app->screen()->FindLink(std::string(campaign) + "_Map");
    int coloured = 0;
    for (const ScenarioCountry& c : data.countries)
      coloured += CountNear(pixels, BoxOf(saved), Of(c.Countries_Colors), 6);
    EXPECT_GT(coloured, 3000);

    ASSERT_TRUE(h.Press("NewGameButton"));
    for (int step = 0; step < (std::string(campaign) == "V"       ? 0
                               : std::string(campaign) == "F1180" ? 1
                                                                  : 2);
         ++step)
      ASSERT_TRUE(h.Press("SP_RightScenario"));
    ASSERT_TRUE(h.Press("SP_" + std::string(campaign) + "_Countries_Button[2]"));
    ASSERT_TRUE(renderer.Render(scene, 1920, 1080, pixels, h.error)) << h.error;
    const Box map = BoxOf(*h.app->screen()->FindLink("SP_" + std::string(campaign) + "_Map"));
    for (size_t k = 0; k < data.countries.size(); ++k) {
      const bool holds_land = std::any_of(
          data.regions.begin(), data.regions.end(),
          [k](const ScenarioRegion& r) { return r.Reg_Owner == static_cast<int32_t>(k); });
      if (!holds_land) continue;
      EXPECT_GT(CountNear(pixels, map, Of(data.countries[k].Countries_Colors), 6), 300)
          << data.countries[k].name_en;
    }
    EXPECT_GT(CountNear(pixels, BoxOf(*m.SP_ChoosenShield_Color),
                        Of(data.countries[2].Countries_Colors), 16),
              1800);
    EXPECT_GT(CountNear(pixels, BoxOf(*m.SP_StartButton), Of(layout::palette::kBrass), 12), 20000);
    // The campaign's dots sit on the sea or the scenery, never on a country's land.
    ui::Object* dots =
        h.app->screen()->FindLink("SP_" + std::string(campaign) + "_Map")->FindChild("Dots");
    ASSERT_NE(dots, nullptr);
    for (int width : {1440, 1920, 2520}) {
      platform::sdl::FitSceneToOutput(scene, width, 1080);
      ASSERT_TRUE(h.app->Advance(0.5, h.error));
      dots->SetShown(false);
      ASSERT_TRUE(renderer.Render(scene, width, 1080, pixels, h.error)) << h.error;
      dots->SetShown(true);
      for (const ScenarioCountry& c : data.countries)
        EXPECT_EQ(CountNear(pixels, BoxOf(*dots), Of(c.Countries_Colors), 6), 0)
            << width << " " << c.name_en;
    }
  }
}

}  // namespace

namespace {

// A caption that does not fit runs over its button's icon or edge; one fitted for the longer
// language leaves them clear in both.
TEST(MenuScreenTest, CaptionsStayClearOfIconsAndEdgesInBothLanguages) {
  for (auto language : {platform::SystemLanguage::kEnglish, platform::SystemLanguage::kRussian}) {
    MenuHarness h(language);
    h.SavedGame("V");
    ASSERT_TRUE(h.Open()) << h.error;
    MMenuScr& m = h.menu();
    ui::Object* chevrons = m.ContinueButton->FindChild("Onwards");
    ASSERT_NE(chevrons, nullptr);
    chevrons->SetShown(false);  // what remains in its place is the caption's own ink
    platform::sdl::OffscreenRenderer renderer(testing_support::RealData());
    ui::Scene& scene = h.app->screen()->scene();
    platform::sdl::FitSceneToOutput(scene, 1920, 1080);
    Pixels pixels;
    ASSERT_TRUE(renderer.Render(scene, 1920, 1080, pixels, h.error)) << h.error;
    SCOPED_TRACE(m.TR_But_Continue->text);
    const Box cont = BoxOf(*m.ContinueButton), place = BoxOf(*chevrons);
    EXPECT_EQ(
        CountNear(pixels, {place.x0 - 8, cont.y0, cont.x1, cont.y1}, Of(layout::palette::kInk), 40),
        0);
    const Box note = BoxOf(*m.ADsNoteButton);
    for (const Box& edge : {Box{note.x0, note.y0, note.x0 + 14, note.y1},
                            Box{note.x1 - 14, note.y0, note.x1, note.y1}}) {
      EXPECT_EQ(CountNear(pixels, edge, Of(layout::palette::kCream), 40), 0);
    }
  }
}

}  // namespace
