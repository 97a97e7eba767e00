// The diplomacy card through the driver, as a player meets it: on a small phone held sideways the
// acts are in view under the row of countries and the body shows that it scrolls (a finger drag
// brings the rest up); for an ally the pact and the pass, which the alliance grants and which
// cannot be ended on their own, are said to be granted instead of standing as greyed buttons.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/driver.h"
#include "layout/campaign_screen.h"
#include "layout/card_room.h"
#include "support/campaign_harness.h"

namespace {

// A new game as Wales, England its ally, the Vikings at war with it.
std::string Start(const std::string& language, int w, int h) {
  return "store-string Language " + language +
         "\nstore-string ScenarioID V\nstore-string ScenarioOffOn ON\nstore-int PlayerID 2\n"
         "store-string SaveAfterTurn NO\nstore-int CurrentingTurn 1\nstore-int EvesCount 0\n"
         "window " +
         std::to_string(w) + " " + std::to_string(h) + "\nopen 2\nsettle\n";
}

struct Rect {
  float x0, y0, x1, y1;
};
Rect PixelsOf(const nlohmann::json& dump, const char* link) {
  const auto& r = dump["ui"][link]["px_rect"];
  const float x = r[0], y = r[1], w = r[2], h = r[3];
  return {x, y, x + w, y + h};
}
bool Inside(const Rect& a, const Rect& b) {
  return a.x0 >= b.x0 - 1 && a.y0 >= b.y0 - 1 && a.x1 <= b.x1 + 1 && a.y1 <= b.y1 + 1;
}

class DiplomacyCardTest : public ::testing::Test {
 protected:
  void Open() {
    std::string error;
    app::RunOptions options;
    options.data_dir = testing_support::RealData();
    driver = app::Driver::Create(options, error);
    ASSERT_TRUE(driver) << error;
    driver->out = &dumped;
  }
  // Runs the lines; the dump of the last `dump` line, if any.
  nlohmann::json Run(const std::string& script) {
    dumped.str("");
    std::stringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
      const std::string e = driver->RunLine(line);
      EXPECT_EQ(e, "") << line;
      if (!e.empty()) return {};
    }
    return dumped.str().empty() ? nlohmann::json{} : nlohmann::json::parse(dumped.str());
  }
  ui::Object& Named(const char* name) {
    ui::Object* o = layout::FindNamed(driver->app().screen()->scene().root(), name);
    EXPECT_TRUE(o) << name;
    return *o;
  }

  std::unique_ptr<app::Driver> driver;
  std::stringstream dumped;
};

TEST_F(DiplomacyCardTest, OnASmallPhoneHeldSidewaysTheActsAreInViewAndTheBodySaysItScrolls) {
  for (const char* language : {"EN", "RU"}) {
    SCOPED_TRACE(language);
    Open();
    const nlohmann::json dump = Run(Start(language, 780, 360) + "press Mini_Diplomacy_But\ndump\n");
    const Rect card = PixelsOf(dump, "DIP_Panel");
    // The first row of acts whole on the card, the row of countries above it.
    for (const char* act : {"DIP_But_War_B", "DIP_But_Allies_B", "DIP_But_Trade_B"}) {
      EXPECT_TRUE(Inside(PixelsOf(dump, act), card)) << act;
      EXPECT_GT(PixelsOf(dump, act).y0, PixelsOf(dump, "DIP_CountryFlags_Main[0]").y1) << act;
    }
    const Rect gift = PixelsOf(dump, "DIP_But_Gift50_B");
    ASSERT_GT(gift.y1, card.y1) << "the body holds more than the room, or this checks nothing";
    // The scroll bar says there is more, its thumb at the top.
    ui::Object& bar = Named("DIP_Body_More");
    EXPECT_TRUE(bar.ShownInHierarchy());
    const float thumb_top = bar.FindChild("Thumb")->rect.position.y;
    EXPECT_EQ(thumb_top, 0);

    // A finger dragging the body up brings the gifts into view and the thumb down.
    const float x = (card.x0 + card.x1) / 2, from = card.y1 - 10;
    const nlohmann::json dragged =
        Run("touch " + std::to_string(x) + " " + std::to_string(from) + "\nadvance 0.05\n" +
            "touch " + std::to_string(x) + " " + std::to_string(from - 120) + "\nadvance 0.05\n" +
            "touch-up\nadvance 0.05\ndump\n");
    EXPECT_NEAR(PixelsOf(dragged, "DIP_But_Gift50_B").y0, gift.y0 - 120, 2);
    EXPECT_GT(bar.FindChild("Thumb")->rect.position.y, thumb_top);
  }
  // Where the whole card has room, nothing says it scrolls.
  Open();
  Run(Start("EN", 1920, 1080) + "press Mini_Diplomacy_But\n");
  EXPECT_FALSE(Named("DIP_Body_More").shown());
}

// With a country at war only peace is offered where the treaties stood: the gifts come right
// under it, at every shape, not a row of nothing further down (a whole view of it on a low card).
TEST_F(DiplomacyCardTest, AtWarTheGiftsFollowPeace) {
  for (auto [w, h] : {std::pair{1560, 720}, {720, 1280}, {780, 360}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Open();
    // England, at war with the Vikings, whom the card shows first.
    std::string start = Start("RU", w, h);
    start.replace(start.find("PlayerID 2"), 10, "PlayerID 1");
    const nlohmann::json dump = Run(start + "press Mini_Diplomacy_But\ndump\n");
    ASSERT_TRUE(dump["ui"]["DIP_But_Peace_B"]["shown"].get<bool>());
    const Rect peace = PixelsOf(dump, "DIP_But_Peace_B"), gift = PixelsOf(dump, "DIP_But_Gift50_B");
    EXPECT_GT(gift.y0, peace.y1);
    EXPECT_LT(gift.y0 - peace.y1, (peace.y1 - peace.y0) / 2) << "an empty row between them";
  }
}

TEST_F(DiplomacyCardTest, AnAllysPactAndPassAreSaidToBeGrantedNotOfferedAsGreyedButtons) {
  for (const char* language : {"EN", "RU"}) {
    SCOPED_TRACE(language);
    Open();
    const bool russian = std::string(language) == "RU";
    struct Case {
      const char* lines;
      bool granted;
    } cases[] = {
        {"press Mini_Diplomacy_But\npress DIP_CountryFlags_Main[1]\n", true},  // England, the ally
        {"press DIP_CountryFlags_Main[0]\n", false},                           // the Vikings
        {"press DIP_CountryFlags_Main[1]\n", true},
        // The alliance ended, the pact and the pass it granted are the player's to end now.
        {"press DIP_But_Allies_B\npress Confirm_Yes\n", false},
    };
    Run(Start(language, 1560, 720));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.lines);
      const nlohmann::json dump = Run(std::string(c.lines) + "settle\ndump\n");
      for (const char* act : {"DIP_But_Pact_B", "DIP_But_ArmyPass_B"}) {
        EXPECT_EQ(dump["ui"][act]["shown"], !c.granted) << act;
        EXPECT_EQ(dump["ui"][act]["interactable"], !c.granted) << act;
      }
      ui::Object& note = Named("DIP_AllyGrants");
      EXPECT_EQ(note.ShownInHierarchy(), c.granted);
      const auto* text = dynamic_cast<const ui::Text*>(note.FindChild("DIP_AllyGrants_Text"));
      ASSERT_TRUE(text);
      EXPECT_EQ(text->text, russian ? "Союзник даёт пакт о\u00A0ненападении и\u00A0право прохода"
                                    : "An ally grants the non-aggression pact and the army pass");
    }
  }
}

}  // namespace
