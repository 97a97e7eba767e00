// A card taller than the room a phone leaves it scrolls under a finger, and only then: the
// country card on a small phone held upright, and the same card on a desktop window, where it
// fits whole and a drag over it moves nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/driver.h"
#include "support/campaign_harness.h"

namespace {

struct Session {
  std::unique_ptr<app::Driver> driver;
  std::stringstream out;

  explicit Session(const std::string& window) {
    std::string error;
    app::RunOptions options;
    options.data_dir = testing_support::RealData();
    driver = app::Driver::Create(options, error);
    EXPECT_TRUE(driver) << error;
    driver->out = &out;
    Lines(
        "store-string Language EN\nstore-string ScenarioID V\nstore-string ScenarioOffOn ON\n"
        "store-int PlayerID 2\nstore-string SaveAfterTurn NO\nstore-int CurrentingTurn 1\n" +
        window + "\nopen 2\nsettle\npress Mini_Country_But\nsettle\n");
  }
  void Lines(const std::string& script) {
    std::stringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
      ASSERT_EQ(driver->RunLine(line), "") << line;
    }
  }
  nlohmann::json Link(const std::string& name) {
    out.str("");
    Lines("dump");
    return nlohmann::json::parse(out.str())["ui"][name];
  }
  // A finger down at (x, y) in window pixels, moved by `dy` in steps, and lifted.
  void Drag(float x, float y, float dy) {
    std::string script;
    for (int i = 0; i <= 10; ++i) {
      script +=
          "touch " + std::to_string(x) + " " + std::to_string(y + dy * i / 10) + "\nadvance 0.02\n";
    }
    Lines(script + "touch-up\nadvance 0.02\n");
  }
};

TEST(ScrollAreaTest, TheCountryCardScrollsOnASmallPhoneAndStaysOnADesktop) {
  Session phone("window 360 780");
  const nlohmann::json recruits = phone.Link("CTR_Recruits");
  const nlohmann::json panel = phone.Link("CTR_Panel");
  const float x = panel["px_rect"][0].get<float>() + panel["px_rect"][2].get<float>() / 2;
  const float bottom = panel["px_rect"][1].get<float>() + panel["px_rect"][3].get<float>();
  // Drawn below the card's bottom edge at first: out of sight until the body is dragged up.
  EXPECT_GT(recruits["px_rect"][1].get<float>(), bottom);
  phone.Drag(x, bottom - 40, -300);
  const float moved =
      recruits["px_rect"][1].get<float>() - phone.Link("CTR_Recruits")["px_rect"][1].get<float>();
  EXPECT_NEAR(moved, 300, 40);
  // No further than the content's end: a long drag up stops with the last lever in sight.
  phone.Drag(x, bottom - 40, -6000);
  const nlohmann::json last = phone.Link("CTR_Panel");
  const float lowest = phone.Link("CTR_Recruits")["px_rect"][1].get<float>();
  phone.Drag(x, bottom - 40, -300);
  EXPECT_EQ(phone.Link("CTR_Recruits")["px_rect"][1].get<float>(), lowest);
  EXPECT_EQ(phone.Link("CTR_Panel")["px_rect"], last["px_rect"]);
  // A finger on the card's header moves nothing; one on its body takes it back to the top.
  phone.Drag(x, panel["px_rect"][1].get<float>() + 40, 8000);
  EXPECT_EQ(phone.Link("CTR_Recruits")["px_rect"][1].get<float>(), lowest);
  phone.Drag(x, bottom - 200, 8000);
  EXPECT_EQ(phone.Link("CTR_Recruits")["px_rect"], recruits["px_rect"]);

  Session desktop("window 1920 1080");
  const nlohmann::json whole = desktop.Link("CTR_Recruits");
  desktop.Drag(600, 700, -300);
  EXPECT_EQ(desktop.Link("CTR_Recruits")["px_rect"], whole["px_rect"]);
  EXPECT_TRUE(desktop.Link("CTR_Panel")["shown"].get<bool>());
}

}  // namespace
