#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/language_scr.h"
#include "platform/local_ads.h"
#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

struct Video {
  CampaignHarness h;
  Video() {
    h.NewGame("F1180", 1);
    h.store->SetString("Language", "EN");
    EXPECT_TRUE(h.Open()) << h.error;
  }
  GeneralScr& g() { return h.g(); }
  void Run(const char* op) { ASSERT_TRUE(h.screen().RunOperation(op)) << op; }
  bool Press(const char* link) {
    auto* b = dynamic_cast<ui::Button*>(h.screen().FindLink(link));
    if (!b || !b->ShownInHierarchy() || !b->interactable) return false;
    return h.screen().Press(*b);
  }
  void Advance(double s) { ASSERT_TRUE(h.app->Advance(s, h.error)) << h.error; }
  // Lets the availability routine see the service as it is now.
  void Recheck() { Advance(30); }
  std::string Warning() { return g().WarmingText->text; }
  int LogCount(const std::string& line) {
    return static_cast<int>(std::count(h.log.lines().begin(), h.log.lines().end(), line));
  }
};

TEST(RewardedVideoTest, TheBonusComesOnlyWithAVideoWatchedToTheEnd) {
  struct Case {
    const char* choice;  // the bonus card pressed; nullptr: the preset choice
    platform::AdResult result;
    int food, gold, recruits;
    bool warned, thanked, watch_still_interactive;
  } cases[] = {
      {nullptr, platform::AdResult::kFinished, 50, 0, 0, false, false, false},
      {"ADs_Choice[1]", platform::AdResult::kFinished, 0, 150, 0, false, false, false},
      {"ADs_Choice[2]", platform::AdResult::kFinished, 0, 0, 120, false, false, false},
      {"ADs_Choice[3]", platform::AdResult::kFinished, 0, 0, 0, false, true, true},
      {"ADs_Choice[1]", platform::AdResult::kSkipped, 0, 0, 0, true, false, true},
      {"ADs_Choice[2]", platform::AdResult::kFailed, 0, 0, 0, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice ? c.choice : "preset");
    Video v;
    GeneralScr& g = v.g();
    v.h.ads.SetReady(true);
    v.Recheck();
    EXPECT_TRUE(g.ADs_AvaliablePoint->ShownInHierarchy());
    const int p = g.Player_ID;
    const int32_t food = g.Countries_Food[p], gold = g.Countries_Gold[p],
                  recruits = g.Countries_Recruits[p];
    ASSERT_TRUE(v.Press("ADs_Button"));
    if (c.choice) {
      ASSERT_TRUE(v.Press(c.choice));
    }
    ASSERT_TRUE(v.Press("ADs_WatchBut"));
    ASSERT_TRUE(v.h.ads.showing());
    EXPECT_EQ(v.h.ads.shown_placement(), "rewardedVideo");
    v.h.ads.Finish(c.result);
    EXPECT_EQ(g.Countries_Food[p] - food, c.food);
    EXPECT_EQ(g.Countries_Gold[p] - gold, c.gold);
    EXPECT_EQ(g.Countries_Recruits[p] - recruits, c.recruits);
    EXPECT_EQ(g.MainGoldText->text, std::to_string(g.Countries_Gold[p]));
    EXPECT_EQ(v.Warning().find(v.h.screen().language().ADs_Skipped) != std::string::npos, c.warned);
    EXPECT_EQ(v.LogCount("Thankeeie"), c.thanked ? 1 : 0);
    // Hidden by its own press, shown again a second later, interactive unless rewarded.
    v.Advance(1);
    EXPECT_TRUE(g.ADs_WatchBut->ShownInHierarchy());
    EXPECT_EQ(g.ADs_WatchBut->interactable, c.watch_still_interactive);
    EXPECT_EQ(g.ADs_AvaliablePoint->ShownInHierarchy(), c.watch_still_interactive);
    // The next check finds a video ready again.
    v.Recheck();
    EXPECT_TRUE(g.ADs_WatchBut->interactable);
  }
}

TEST(RewardedVideoTest, WatchWithNoVideoReadyWarnsAndComesBackAfterASecond) {
  Video v;
  GeneralScr& g = v.g();
  EXPECT_FALSE(g.ADs_WatchBut->interactable);  // the scripted service starts not ready
  EXPECT_FALSE(g.ADs_AvaliablePoint->ShownInHierarchy());
  v.Run("ADs_Open");
  v.Run("ADs_Watch");
  EXPECT_FALSE(v.h.ads.showing());
  EXPECT_EQ(v.Warning(), " ADs is not ready, or you have problems with internet\n");
  EXPECT_FALSE(g.ADs_WatchBut->ShownInHierarchy());
  v.Advance(0.999);
  EXPECT_FALSE(g.ADs_WatchBut->ShownInHierarchy());
  v.Advance(0.001);
  EXPECT_TRUE(g.ADs_WatchBut->ShownInHierarchy());
  v.Advance(2.5);
  EXPECT_EQ(v.Warning(), " ");
}

TEST(RewardedVideoTest, VideosSwitchedOffStayOffUntilANewGame) {
  Video v;
  v.h.ads.SetReady(true);
  v.Recheck();
  ASSERT_TRUE(v.Press("ADs_Button"));
  ASSERT_TRUE(v.Press("ADs_TurnOffBut"));
  ASSERT_TRUE(v.Press("ADs_SureNo"));  // changed its mind
  EXPECT_EQ(v.g().AdIsAllowed, "YES");
  ASSERT_TRUE(v.Press("ADs_TurnOffBut"));
  ASSERT_TRUE(v.Press("ADs_SureYes"));
  EXPECT_EQ(v.g().AdIsAllowed, "NO");
  EXPECT_EQ(v.h.store->GetString("AdAllowed"), "NO");
  EXPECT_FALSE(v.h.screen().FindLink("ADs_Panel")->ShownInHierarchy());
  EXPECT_TRUE(v.g().ADs_Button->ShownInHierarchy());  // until the screen opens again
  EXPECT_FALSE(v.g().ADs_WatchBut->interactable);

  // Saved with the turn, so the next visit offers nothing.
  v.g().Data_Save();
  ASSERT_TRUE(v.h.Open(2)) << v.h.error;
  EXPECT_FALSE(v.g().ADs_Button->ShownInHierarchy());

  // A new game offers videos again, with the first bonus chosen.
  v.h.NewGame("F1180", 1);
  ASSERT_TRUE(v.h.Open(2)) << v.h.error;
  EXPECT_TRUE(v.g().ADs_Button->ShownInHierarchy());
  EXPECT_EQ(v.g().ADs_SelectedBonus, 1);
}

TEST(RewardedVideoTest, AResultAfterTheScreenHasGoneIsDropped) {
  Video v;
  v.h.ads.SetReady(true);
  v.Run("ADs_Watch");
  ASSERT_TRUE(v.h.ads.showing());
  ASSERT_TRUE(v.h.app->OpenNow(0, v.h.error));
  EXPECT_TRUE(v.h.ads.Finish(platform::AdResult::kFinished));  // no screen to reward: no crash
}

TEST(LocalAdServiceTest, ComesAndGoesPlaysToTheEndOrIsSkipped) {
  platform::LocalAdService ads({/*length=*/8, /*ready_for=*/60, /*resting_for=*/20});
  std::vector<platform::AdResult> results;
  auto record = [&results](platform::AdResult r) { results.push_back(r); };
  EXPECT_TRUE(ads.IsReady("rewardedVideo"));
  ads.Advance(60);
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));
  ads.Show("rewardedVideo", record);  // not ready: fails at once
  ASSERT_EQ(results, std::vector<platform::AdResult>{platform::AdResult::kFailed});
  ads.Advance(20);
  ASSERT_TRUE(ads.IsReady("rewardedVideo"));

  ads.Show("rewardedVideo", record);
  EXPECT_TRUE(ads.showing());
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));
  ads.Advance(7.9);
  EXPECT_EQ(results.size(), 1u);
  ads.Advance(0.1);
  EXPECT_FALSE(ads.showing());
  EXPECT_EQ(results.back(), platform::AdResult::kFinished);
  // A rest follows every video.
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));
  ads.Advance(20);
  ASSERT_TRUE(ads.IsReady("rewardedVideo"));
  ads.Show("rewardedVideo", record);
  ads.Advance(3);
  ads.Skip();
  EXPECT_EQ(results.back(), platform::AdResult::kSkipped);
  EXPECT_EQ(results.size(), 3u);
  ads.Skip();  // nothing showing: nothing happens
  EXPECT_EQ(results.size(), 3u);
}

}  // namespace
