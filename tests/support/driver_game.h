// A new game on the small map (campaign "F1180", country 1) opened through the headless driver,
// line by line as a script opens one, so that a test then drives it with `press`, `call`, `tap-*`.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/driver.h"
#include "layout/campaign_screen.h"
#include "support/campaign_harness.h"

namespace testing_support {

class DriverGame {
 public:
  // Opens the game; a failing line fails the test.
  void Start(const std::string& language, uint64_t seed = 1) {
    std::string error;
    app::RunOptions options;
    options.data_dir = FixtureData();
    options.seed = seed;
    driver = app::Driver::Create(options, error);
    ASSERT_TRUE(driver) << error;
    for (const std::string& line :
         {"store-string Language " + language, std::string("store-string ScenarioID F1180"),
          std::string("store-string ScenarioOffOn ON"), std::string("store-int PlayerID 1"),
          std::string("store-string SaveAfterTurn NO"), std::string("store-int CurrentingTurn 1"),
          std::string("store-string AdAllowed NO"), std::string("store-int EvesCount 0"),
          std::string("open 3"), std::string("settle")})
      Run(line);
  }
  void Run(const std::string& line) { ASSERT_EQ(driver->RunLine(line), "") << line; }
  layout::CampaignScreen& screen() {
    return *static_cast<layout::CampaignScreen*>(driver->app().screen());
  }
  GeneralScr& g() { return screen().general(); }
  bool Shown(const char* link) {
    const ui::Object* o = screen().FindLink(link);
    return o && o->ShownInHierarchy();
  }
  std::string Text(const std::string& link) {
    const auto* t = dynamic_cast<const ui::Text*>(screen().FindLink(link));
    return t ? t->text : "(none)";
  }

  std::unique_ptr<app::Driver> driver;
};

}  // namespace testing_support
