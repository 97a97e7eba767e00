#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/key_help.h"
#include "platform/screen.h"
#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

// Every button of the screen, shown or not, templates included, with what it is bound to.
void ButtonsOf(const ui::Object& o, std::vector<const ui::Button*>& out) {
  if (const auto* b = dynamic_cast<const ui::Button*>(&o)) out.push_back(b);
  for (const auto& child : o.children()) ButtonsOf(*child, out);
}

void ExpectEveryButtonBound(platform::Screen& screen) {
  std::vector<const ui::Button*> buttons;
  ButtonsOf(screen.scene().root(), buttons);
  EXPECT_GT(buttons.size(), 10u);
  for (const ui::Button* b : buttons)
    EXPECT_TRUE(screen.Handles(*b))
        << b->name << " is bound to '" << b->operation << "', which no controller registers";
}

// A button bound to a name that nothing registers would be a silent no-op under a finger.
TEST(Operations, EveryButtonOfEveryScreenRunsARegisteredOperation) {
  struct Case {
    const char* name;
    int screen;
    const char* scenario;
  } cases[] = {
      {"menu", 0, ""}, {"tutorial", 1, ""}, {"V", 2, "V"}, {"F1180", 3, "F1180"}, {"R", 4, "R"}};
  for (const Case& c : cases) {
    for (const char* language : {"EN", "RU"}) {
      SCOPED_TRACE(std::string(c.name) + " " + language);
      CampaignHarness h{testing_support::RealData()};
      if (*c.scenario) h.NewGame(c.scenario, 1);
      h.store->SetString("Language", language);
      ASSERT_TRUE(h.Open(c.screen)) << h.error;
      platform::Screen& screen = *h.app->screen();
      // The key help is built the first time it opens.
      layout::ShowKeyHelp(screen, true);
      ExpectEveryButtonBound(screen);
    }
  }
}

// Under a finger, a button bound to nothing known is said in the log, naming the button and the
// name it is bound to.
TEST(Operations, PressOfAnUnboundButtonIsLoggedByName) {
  CampaignHarness h{testing_support::RealData()};
  ASSERT_TRUE(h.OpenNewGame("F1180", 1)) << h.error;
  platform::Screen& screen = *h.app->screen();
  auto* button = dynamic_cast<ui::Button*>(screen.FindLink("TheNextButton"));
  ASSERT_NE(button, nullptr);
  button->operation = "TheNext_Actt";
  EXPECT_FALSE(screen.Handles(*button));
  EXPECT_FALSE(screen.Press(*button));
  ASSERT_FALSE(h.log.lines().empty());
  EXPECT_EQ(h.log.lines().back(), "button TheNextButton: no operation 'TheNext_Actt'");
}

}  // namespace
