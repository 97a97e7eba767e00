// The tutorial on screen 1: played to its end by the script a player's taps make, in both
// languages, afresh at every opening, with its sights drawn, and never touching the saved game.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>

#include "app/driver.h"
#include "app/dump.h"
#include "layout/campaign_screen.h"
#include "layout/widgets.h"
#include "platform/sdl/render.h"
#include "support/campaign_harness.h"

namespace {

std::unique_ptr<app::Driver> MakeDriver() {
  std::string error;
  app::RunOptions options;
  options.data_dir = testing_support::RealData();
  options.seed = 7;
  auto driver = app::Driver::Create(options, error);
  EXPECT_TRUE(driver) << error;
  return driver;
}

nlohmann::json Dump(app::Driver& d) {
  return nlohmann::json::parse(app::DumpState(d.app()));
}

// Runs script lines; "#step N" checks the step shown.
void Play(app::Driver& d, const std::string& script) {
  std::istringstream lines(script);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (line.rfind("#step ", 0) == 0) {
      const nlohmann::json dump = Dump(d);
      ASSERT_EQ(dump["screen"], 1) << "line " << number;
      ASSERT_EQ(dump["TutorScr"]["Step"], std::stoi(line.substr(6))) << "line " << number;
      continue;
    }
    ASSERT_EQ(d.RunLine(line), "") << "line " << number << ": " << line;
  }
}

std::string Script() {
  std::ifstream file(std::string(MARCHLANDS_TEST_FIXTURES) + "/../frontend/tutorial_play.txt");
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(TutorialTest, TheScriptPlaysEveryStepWithTheRealPanels) {
  auto d = MakeDriver();
  const std::string script = Script();
  ASSERT_FALSE(script.empty());
  // All but the last line, which leaves for the menu.
  const size_t last = script.rfind("press Next_Button");
  ASSERT_NE(last, std::string::npos);
  Play(*d, script.substr(0, last));
  nlohmann::json dump = Dump(*d);
  // What the player did happened in the tutorial's own world: the mine, trade with Scotland,
  // Essex taken...
  EXPECT_EQ(dump["regions"][7]["Reg_Build_1"], "Mine");
  EXPECT_EQ(dump["countries"][0]["C_Tradeing"][3], "YES");
  EXPECT_EQ(dump["regions"][8]["Reg_Owner"], 0);
  Play(*d, script.substr(last));
  dump = Dump(*d);
  EXPECT_EQ(dump["screen"], 0);
  // ...and nothing of it reached the store beyond the player's own settings.
  EXPECT_EQ(dump["store"],
            (nlohmann::json{{"Language", "EN"}, {"Music", "OFF"}, {"Sounds", "OFF"}}));
}

TEST(TutorialTest, TextsFollowTheLanguageAndEveryOpeningStartsAfresh) {
  auto d = MakeDriver();
  Play(*d, "store-string Language RU\nopen 1\nsettle\npress Next_Button\nadvance 0.05\n#step 2");
  nlohmann::json dump = Dump(*d);
  EXPECT_EQ(dump["TutorScr"]["Step_4_Txt"], "Найдите свой регион и нажмите на\u00A0него");
  EXPECT_EQ(dump["ui"]["Step_Text"]["text"], dump["TutorScr"]["Step_2_Txt"]);
  Play(*d, "open 0\nopen 1\nsettle\n#step 1\nstore-string Language EN\nopen 1\nsettle\n#step 1");
  dump = Dump(*d);
  EXPECT_EQ(dump["TutorScr"]["Step_4_Txt"], "Find your region and click on it");
  // A step that waits for an action does not go on with the green button.
  Play(*d, "press Next_Button\npress Next_Button\npress Next_Button\nadvance 0.05\n#step 4");
  EXPECT_FALSE(Dump(*d)["ui"]["Next_Button"]["shown"].get<bool>());
}

// The sight of the first step blinks around the green button, in the cycle's colours.
TEST(TutorialTest, TheSightIsDrawnAroundWhatTheStepTalksAbout) {
  auto d = MakeDriver();
  Play(*d, "store-string Language EN\nopen 1\nsettle\nadvance 0.2");
  const nlohmann::json dump = Dump(*d);
  const nlohmann::json next = dump["ui"]["Next_Button"]["rect"];
  const nlohmann::json sight = dump["ui"]["TutorSightButton[0]"];
  ASSERT_TRUE(sight["shown"].get<bool>());
  const nlohmann::json around = sight["rect"];
  EXPECT_LT(around[0].get<float>(), next[0].get<float>());
  EXPECT_GT(around[0].get<float>() + around[2].get<float>(),
            next[0].get<float>() + next[2].get<float>());
  EXPECT_LT(around[1].get<float>(), next[1].get<float>());
  EXPECT_GT(around[1].get<float>() + around[3].get<float>(),
            next[1].get<float>() + next[3].get<float>());
  // The card stays where it is from one look to the next (its own button is no reason to move).
  Play(*d, "advance 0.03");
  EXPECT_EQ(Dump(*d)["ui"]["TutorDown"]["rect"], dump["ui"]["TutorDown"]["rect"]);
  platform::sdl::Pixels pixels;
  platform::Screen& screen = *d->app().screen();
  platform::sdl::FitSceneToOutput(screen.scene(), 1920, 1080);
  platform::sdl::OffscreenRenderer renderer(testing_support::RealData());
  std::string error;
  ASSERT_TRUE(renderer.Render(screen.scene(), 1920, 1080, pixels, error)) << error;
  // The sight's top edge, a little in from its corner, is one of the cycle's brass shades.
  const int x = static_cast<int>(around[0].get<float>() + around[2].get<float>() / 2);
  const int y = static_cast<int>(around[1].get<float>() + 3);
  const uint32_t argb = pixels.At(x, y);
  const int r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
  EXPECT_GT(r, g);
  EXPECT_GT(g, b);
  EXPECT_GT(r - b, 60) << r << " " << g << " " << b;

  // A window (or a screenshot) of another shape moves the card; the sight goes with its button at
  // once.
  for (auto [w, h] : {std::pair{2340, 1080}, {1440, 1080}}) {
    SCOPED_TRACE(w);
    platform::sdl::FitSceneToOutput(screen.scene(), w, h);
    screen.Arrange();
    auto box = [](const ui::Object* o) {
      const ui::Transform t = o->WorldTransform();
      const ui::Vec2 a = t.Apply({0, 0}), b = t.Apply(o->LocalSize());
      return std::array<float, 4>{a.x, a.y, b.x, b.y};
    };
    const auto button = box(screen.FindLink("Next_Button"));
    const auto ring = box(screen.FindLink("TutorSightButton[0]"));
    EXPECT_LT(ring[0], button[0]);
    EXPECT_LT(ring[1], button[1]);
    EXPECT_GT(ring[2], button[2]);
    EXPECT_GT(ring[3], button[3]);
  }
}

// Played through, the card never hides what a step points at, and while the region panel is open
// on the first steps about it the card and its green button stay put under the player's finger.
TEST(TutorialTest, TheCardKeepsClearOfTheSightsAndStill) {
  auto d = MakeDriver();
  std::istringstream lines(Script());
  using Rect = std::array<float, 4>;
  auto rect = [](const nlohmann::json& link) {
    const nlohmann::json& r = link["rect"];
    return Rect{r[0].get<float>(), r[1].get<float>(), r[0].get<float>() + r[2].get<float>(),
                r[1].get<float>() + r[3].get<float>()};
  };
  std::map<int, Rect> card_at;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("#step ", 0) != 0) {
      ASSERT_EQ(d->RunLine(line), "") << line;
      continue;
    }
    const int step = std::stoi(line.substr(6));
    const nlohmann::json ui = Dump(*d)["ui"];
    const Rect card = rect(ui["TutorDown"]), next = rect(ui["Next_Button"]);
    card_at[step] = card;
    for (const auto& [name, link] : ui.items()) {
      if (!name.starts_with("TutorSight") || !link["shown"].get<bool>()) continue;
      const Rect sight = rect(link);
      const float cx = (next[0] + next[2]) / 2, cy = (next[1] + next[3]) / 2;
      if (sight[0] <= cx && cx <= sight[2] && sight[1] <= cy && cy <= sight[3]) continue;
      const bool overlaps =
          sight[0] < card[2] && card[0] < sight[2] && sight[1] < card[3] && card[1] < sight[3];
      EXPECT_FALSE(overlaps) << "step " << step << ": " << name;
    }
  }
  ASSERT_TRUE(card_at.count(5) && card_at.count(8));
  EXPECT_EQ(card_at[5], card_at[8]);
}

// The conquest of step 47 stays within reach: the sight points at the weak Essex, and an attack
// on the strong Five Boroughs that fails gives the army its move back instead of a dead end.
TEST(TutorialTest, AFailedAttackLeavesTheConquestWithinReach) {
  auto d = MakeDriver();
  const std::string script = Script();
  const size_t conquest = script.find("press CH_Button_MoveArmy");
  ASSERT_NE(conquest, std::string::npos);
  Play(*d, script.substr(0, conquest) + "press CH_Button_MoveArmy\nadvance 0.05\n#step 47");
  auto* screen = dynamic_cast<layout::CampaignScreen*>(d->app().screen());
  ASSERT_NE(screen, nullptr);
  auto box = [](const ui::Object& o) {
    const ui::Transform t = o.WorldTransform();
    const ui::Vec2 a = t.Apply({0, 0}), b = t.Apply(o.LocalSize());
    return std::array<float, 4>{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                std::max(a.y, b.y)};
  };
  const auto sight = box(*screen->FindLink("TutorSightButton[0]"));
  const auto essex = box(*screen->general().Region(8)->My_Attack_Enemy.Get());
  EXPECT_LT(sight[0], essex[0]);
  EXPECT_LT(sight[1], essex[1]);
  EXPECT_GT(sight[2], essex[2]);
  EXPECT_GT(sight[3], essex[3]);
  Play(*d, "tap-marker 4\npress PRA_But_Attack\nadvance 0.05\n#step 47");
  nlohmann::json dump = Dump(*d);
  ASSERT_EQ(dump["regions"][4]["Reg_Owner"], 1) << "the strong region fell";
  EXPECT_TRUE(dump["ui"]["CH_Button_MoveArmy"]["shown"].get<bool>());
  Play(*d,
       "call But_BattleResult_Close\npress CH_Button_MoveArmy\ntap-marker 8\npress "
       "PRA_But_Attack\nadvance 0.05\n#step 48");
}

// On a 4:3 screen the card beside the region panel is narrow: at every step, in both languages,
// the text still fits it (by the layout's own measure of wrapped lines), in a readable size.
TEST(TutorialTest, TheStepTextFitsANarrowCard) {
  for (const char* language : {"EN", "RU"}) {
    SCOPED_TRACE(language);
    auto d = MakeDriver();
    std::istringstream lines(Script());
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("store-string Language", 0) == 0)
        line = "store-string Language " + std::string(language);
      if (line.rfind("#step ", 0) != 0) {
        ASSERT_EQ(d->RunLine(line), "") << line;
        continue;
      }
      platform::Screen& screen = *d->app().screen();
      platform::sdl::FitSceneToOutput(screen.scene(), 1440, 1080);
      screen.Arrange();
      const auto* text = dynamic_cast<const ui::Text*>(screen.FindLink("Step_Text"));
      ASSERT_NE(text, nullptr);
      const ui::Vec2 room = text->LocalSize();
      EXPECT_GE(text->font_size, 24) << line;
      EXPECT_LE(layout::WrappedLines(text->text, text->font_size, room.x * 0.95f) *
                    text->font_size * 1.2f,
                room.y + 0.01f)
          << line << ": " << text->text;
    }
  }
}

// A panel closed (or another region's opened) while a step talks about it or waits for a choice
// in it: the sight points at what opens it again instead of at nothing, and the tutorial goes on.
TEST(TutorialTest, AClosedPanelIsPointedAtAgain) {
  struct Case {
    const char* at;      // the script's line before which the player strays
    const char* strays;  // what the player does instead
    int step;            // the step then shown
    const char* opener;  // the link the sight then surrounds
    const char* back;    // the player's way back, and the step it leads to
    int then;
  } cases[] = {
      {"press DIP_CountryFlags_Main[2]", "call DIP_Close", 39, "Mini_Diplomacy_But",
       "press Mini_Diplomacy_But\npress DIP_CountryFlags_Main[2]", 40},
      {"#step 14", "tap-region 2", 14, "", "tap-region 7\npress Next_Button", 15},
      {"#step 29", "call CTR_Close", 29, "Mini_Country_But",
       "press Mini_Country_But\npress Next_Button", 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    auto d = MakeDriver();
    const std::string script = Script();
    const size_t at = script.find(c.at);
    ASSERT_NE(at, std::string::npos);
    Play(*d, script.substr(0, at) + c.strays + "\nadvance 0.05\n#step " + std::to_string(c.step));
    auto* screen = dynamic_cast<layout::CampaignScreen*>(d->app().screen());
    ASSERT_NE(screen, nullptr);
    // The opener: a bar button, or (for "") the player's region's shield on the map.
    const ui::Object* opener =
        *c.opener ? screen->FindLink(c.opener) : screen->general().Region(7)->Reg_ShieldMain.Get();
    ASSERT_NE(opener, nullptr);
    const ui::Object* sight = nullptr;
    for (const char* pool : {"TutorSightButton[0]", "TutorSightImage[0]"}) {
      const ui::Object* o = screen->FindLink(pool);
      if (o && o->ShownInHierarchy()) sight = o;
    }
    ASSERT_NE(sight, nullptr);
    auto box = [](const ui::Object& o) {
      const ui::Transform t = o.WorldTransform();
      const ui::Vec2 a = t.Apply({0, 0}), b = t.Apply(o.LocalSize());
      return std::array<float, 4>{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                  std::max(a.y, b.y)};
    };
    const auto ring = box(*sight), target = box(*opener);
    EXPECT_LT(ring[0], target[0]);
    EXPECT_LT(ring[1], target[1]);
    EXPECT_GT(ring[2], target[2]);
    EXPECT_GT(ring[3], target[3]);
    Play(*d, std::string(c.back) + "\nadvance 0.05\n#step " + std::to_string(c.then));
  }
}

}  // namespace
