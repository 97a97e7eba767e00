// The ledger over the bar: the turn, food and recruits at a glance, and the goal one tap away.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/driver.h"
#include "layout/campaign_screen.h"
#include "support/driver_game.h"

namespace {

// Plays a game through driver commands and checks the text and visibility of the ledger's linked
// objects. Each test calls Start first, which sets the language, then alternates Run with reads
// through Text and Link. One test also writes the game's country arrays directly, to see new
// numbers reach the bar.
class LedgerTest : public ::testing::Test, public testing_support::DriverGame {
 public:
  using DriverGame::Run;  // not the test's own Run
  const ui::Object* Link(const char* name) { return screen().FindLink(name); }
};

TEST_F(LedgerTest, TheBarShowsTheTurnFoodAndRecruitsAsTheyChange) {
  Start("EN");
  for (const char* link : {"Bar_Turn", "Bar_Food", "Bar_Recruits", "Bar_Goal"}) {
    ASSERT_NE(Link(link), nullptr) << link;
    EXPECT_TRUE(Link(link)->ShownInHierarchy()) << link;
  }
  EXPECT_EQ(Text("Bar_Turn"), "Turn 1");
  g().Countries_Food[1] = 321;
  g().Countries_Recruits[1] = 45;
  // The arrays were written directly, not by a command, so the game advances briefly before the
  // bar is read.
  Run("advance 0.2");
  EXPECT_EQ(Text("Bar_Food"), "321");
  EXPECT_EQ(Text("Bar_Recruits"), "45");
  Run("call TheNext_Act");
  Run("settle");
  EXPECT_EQ(Text("Bar_Turn"), "Turn 2");
  // Ending the turn can change the food, so the expected text comes from the game, not from 321.
  EXPECT_EQ(Text("Bar_Food"), std::to_string(g().Countries_Food[1]));
}

TEST_F(LedgerTest, TheGoalIsOneTapAwayInBothLanguages) {
  Start("EN");
  Run("press Bar_Goal");
  EXPECT_TRUE(Link("Goal_Panel")->ShownInHierarchy());
  EXPECT_EQ(Text("Goal_Text"),
            "Hold at least 7 regions while these hold none: Kingdom of France.\nYou hold 3 now.");
  // Escape closes the panel here and Goal_Close does below, so both ways out are covered.
  Run("key escape");
  EXPECT_FALSE(Link("Goal_Panel")->ShownInHierarchy());

  Start("RU");
  Run("press Bar_Goal");
  EXPECT_NE(Text("Goal_Text").find("Королевство Франдия"), std::string::npos) << Text("Goal_Text");
  EXPECT_EQ(Text("Bar_Turn"), "Ход 1");
  Run("press Goal_Close");
  EXPECT_FALSE(Link("Goal_Panel")->ShownInHierarchy());
}

}  // namespace
