// The monkey: random taps, presses, operations, waits and screen changes over every screen the
// game has, through the driver's own commands, with the world state's invariants checked after
// each action. Buttons are found on the screen itself (every shown interactive button, linked or
// not), so panels added later are covered without a word here. A run is reproduced by its seed;
// a failing run writes the script of its actions, which `marchlands --headless` replays.
//
// The suite runs a short walk per campaign (300 actions). The full walk:
//   MARCHLANDS_MONKEY_ACTIONS=10000 build/tests/marchlands_tests --gtest_filter='*Monkey*'
// (MARCHLANDS_MONKEY_SEED=N picks another seed.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.h"
#include "layout/campaign_screen.h"
#include "support/campaign_harness.h"

namespace {

int EnvOr(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// Where a finger would tap the object: the centre of its drawn rectangle, in the reference frame.
ui::Vec2 CentreOf(const ui::Object& o) {
  const ui::Transform to_screen = o.WorldTransform();
  const ui::Transform& frame = o.scene().screen_mapping();
  const ui::Vec2 a = frame.Inverse(to_screen.Apply({0, 0}));
  const ui::Vec2 b = frame.Inverse(to_screen.Apply(o.LocalSize()));
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

void ShownButtons(const ui::Object& o, std::vector<const ui::Button*>& out) {
  if (!o.shown()) return;
  if (const auto* b = dynamic_cast<const ui::Button*>(&o); b && b->interactable) out.push_back(b);
  for (const auto& child : o.children()) ShownButtons(*child, out);
}

class LinkedButtons final : public ui::LinkVisitor {
 public:
  void Visit(std::string_view field, ui::RefBase& link) override {
    const auto* b = dynamic_cast<const ui::Button*>(link.GetObject());
    if (b && b->interactable && b->ShownInHierarchy()) names.emplace_back(field);
  }
  std::vector<std::string> names;
};

class Monkey {
 public:
  Monkey(uint64_t seed, const std::string& campaign) : rng_(seed), campaign_(campaign) {
    app::RunOptions options;
    options.seed = seed;
    options.data_dir = testing_support::RealData();
    std::string error;
    driver_ = app::Driver::Create(options, error);
  }

  // Runs a line; a line that the driver refuses changed nothing and is left out of the script.
  bool Run(const std::string& line) {
    const std::string error = driver_->RunLine(line);
    if (!error.empty()) return false;
    script_ << line << "\n";
    return true;
  }

  void NewGame() {
    const int player = Pick(5);
    Run("store-string ScenarioID " + campaign_);
    Run(std::string("store-string ScenarioOffOn ") + (Pick(2) ? "ON" : "OFF"));
    Run("store-int PlayerID " + std::to_string(player));
    Run("store-string SaveAfterTurn NO");
    Run("store-int CurrentingTurn 1");
    Run("store-string AdAllowed YES");
    for (const char* k : {"StopBake", "StopMine", "StopCamp"})
      Run(std::string("store-string ") + k + " NO");
    Run("store-int EvesCount 0");
    Run("open " + std::to_string(CampaignNumber()));
    Run("settle");
  }

  // One random action, as a player (or a script) could take it.
  void Act() {
    platform::Screen* screen = driver_->app().screen();
    if (!screen) {
      Run("open " + std::to_string(CampaignNumber()));
      return;
    }
    switch (Pick(20)) {
      case 0:
      case 1:
      case 2:
      case 3: {  // a shown button anywhere on the screen, where a finger finds it
        std::vector<const ui::Button*> buttons;
        ShownButtons(screen->scene().root(), buttons);
        if (buttons.empty()) break;
        const ui::Vec2 at = CentreOf(*buttons[Pick(static_cast<int>(buttons.size()))]);
        Tap(at.x, at.y);
        break;
      }
      case 4:
      case 5: {  // a shown interactive button of the controllers' links, by name
        LinkedButtons linked;
        for (platform::Controller* c : screen->controllers()) c->VisitLinks(linked);
        if (!linked.names.empty())
          Run("press " + linked.names[Pick(static_cast<int>(linked.names.size()))]);
        break;
      }
      case 6:
      case 7:  // anywhere
        Tap(static_cast<float>(Pick(1921)), static_cast<float>(Pick(1081)));
        break;
      case 8: {  // any operation, as its button would run it, while the player may act
        if (screen->InputBlocked() || screen->operations().empty()) break;
        auto it = screen->operations().begin();
        std::advance(it, Pick(static_cast<int>(screen->operations().size())));
        Run("call " + it->first);
        break;
      }
      case 9:
      case 10: {
        static const char* kTaps[] = {"tap-region", "tap-army", "tap-marker", "tap-event"};
        Run(std::string(kTaps[Pick(4)]) + " " + std::to_string(Pick(40) - 2));
        break;
      }
      case 11:
      case 12:
      case 13: {
        static const char* kWaits[] = {"0.05", "0.2", "0.5", "1", "4"};
        Run(std::string("advance ") + kWaits[Pick(5)]);
        break;
      }
      case 14:
        Run("settle");
        break;
      case 15:
        if (Pick(4) == 0) Run("open " + std::to_string(Pick(5)));
        break;
      case 16:
        if (Pick(3) == 0) {
          Run("touch " + std::to_string(Pick(1920)) + " " + std::to_string(Pick(1080)) + " " +
              std::to_string(Pick(1920)) + " " + std::to_string(Pick(1080)));
        } else {
          Run("touch-up");
        }
        break;
      case 17: {
        static const char* kAds[] = {"ready", "not-ready", "finish", "skip", "fail"};
        Run(std::string("ads ") + kAds[Pick(5)]);
        break;
      }
      case 18:
        Run("dump /dev/null");
        break;
      default:
        if (Pick(10) == 0) NewGame();
        break;
    }
  }

  // The world state of the campaign screen, when one is open and the player has the turn.
  layout::CampaignScreen* PlayersTurn() {
    platform::Screen* screen = driver_->app().screen();
    if (!screen || screen->number() < 2) return nullptr;
    auto* campaign = static_cast<layout::CampaignScreen*>(screen);
    if (!campaign->general().DataLoadedBool || screen->InputBlocked()) return nullptr;
    return campaign;
  }

  std::string WriteScript(const std::string& name) const {
    const auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path) << script_.str();
    return path.string();
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  int CampaignNumber() const { return campaign_ == "V" ? 2 : campaign_ == "F1180" ? 3 : 4; }
  void Tap(float x, float y) {
    std::ostringstream line;
    line << "tap " << std::min(std::max(x, 0.0f), 1920.0f) << " "
         << std::min(std::max(y, 0.0f), 1080.0f);
    Run(line.str());
  }

  std::mt19937_64 rng_;
  std::string campaign_;
  std::unique_ptr<app::Driver> driver_;
  std::ostringstream script_;
};

class MonkeyTest : public ::testing::TestWithParam<const char*> {};

TEST_P(MonkeyTest, RandomActionsKeepTheWorldStateWhole) {
  const std::string campaign = GetParam();
  const int actions = EnvOr("MARCHLANDS_MONKEY_ACTIONS", 300);
  const uint64_t seed = static_cast<uint64_t>(EnvOr("MARCHLANDS_MONKEY_SEED", 20261224));
  Monkey monkey(seed, campaign);
  monkey.NewGame();
  for (int i = 0; i < actions; ++i) {
    monkey.Act();
    if (layout::CampaignScreen* screen = monkey.PlayersTurn())
      testing_support::ExpectInvariants(screen->general());
    if (HasFailure()) {
      const std::string path =
          monkey.WriteScript("marchlands-monkey-" + campaign + "-" + std::to_string(seed) + ".txt");
      FAIL() << "seed " << seed << ", action " << i
             << "; the actions so far replay with: marchlands --headless --seed " << seed << " "
             << path;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCampaign, MonkeyTest, ::testing::Values("V", "F1180", "R"));

}  // namespace
