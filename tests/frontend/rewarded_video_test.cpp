/*
 * Follows a rewarded video from the button that offers it to the bonus paid, and checks the
 * desktop's own advert service alone and under a real campaign screen. Video uses the harness's
 * scripted service, where the test itself sets readiness and names the result. LocalVideo builds
 * an App around platform::LocalAdService, whose videos run on time, so the service and the screen
 * must be advanced together. The screen learns of a ready video from a periodic check, so a test
 * that presses the watch button calls Recheck after SetReady.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/language_scr.h"
#include "layout/campaign_screen.h"
#include "layout/widgets.h"
#include "platform/local_ads.h"
#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

// A campaign opened in English with the scripted advert service. The settings are written before
// Open, so the screen starts with them.
struct Video {
  CampaignHarness h;
  Video() {
    h.NewGame("F1180", 1);
    h.store->SetString("Language", "EN");
    EXPECT_TRUE(h.Open()) << h.error;
  }
  GeneralScr& g() { return h.g(); }
  // Runs an operation by name without looking at any button, so a test can reach ADs_Watch even
  // while the watch button is not interactive.
  void Run(const char* op) { ASSERT_TRUE(h.screen().RunOperation(op)) << op; }
  // Returns false for a link that is missing, is not a button, is hidden or is not interactive, so
  // asserting on it also proves that the player could have pressed it.
  bool Press(const char* link) {
    auto* b = dynamic_cast<ui::Button*>(h.screen().FindLink(link));
    if (!b || !b->ShownInHierarchy() || !b->interactable) return false;
    return h.screen().Press(*b);
  }
  // A failed ASSERT leaves only this helper; the test that called it carries on.
  void Advance(double s) { ASSERT_TRUE(h.app->Advance(s, h.error)) << h.error; }
  // Lets the availability routine see the service as it is now.
  void Recheck() { Advance(30); }
  std::string Warning() { return g().WarmingText->text; }
  // Counts lines equal to the whole text, not lines that merely contain it.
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
    // A pointer to member, so the expected wording is read from the texts the screen is using.
    // Rows that expect no warning keep the default, and that message must then be absent.
    std::string LanguageScr::*warning = &LanguageScr::ADs_Skipped;  // what a warning says
  } cases[] = {
      {nullptr, platform::AdResult::kFinished, 50, 0, 0, false, false, false},
      {"ADs_Choice[1]", platform::AdResult::kFinished, 0, 150, 0, false, false, false},
      {"ADs_Choice[2]", platform::AdResult::kFinished, 0, 0, 120, false, false, false},
      {"ADs_Choice[3]", platform::AdResult::kFinished, 0, 0, 0, false, true, true},
      {"ADs_Choice[1]", platform::AdResult::kSkipped, 0, 0, 0, true, false, true},
      // A failed video is not told as one the player skipped.
      {"ADs_Choice[2]", platform::AdResult::kFailed, 0, 0, 0, true, false, true,
       &LanguageScr::ADs_Failed},
  };
  // Every case opens its own campaign, so a bonus or a disabled button from one row cannot leak
  // into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice ? c.choice : "preset");
    Video v;
    GeneralScr& g = v.g();
    v.h.ads.SetReady(true);
    v.Recheck();
    EXPECT_TRUE(g.ADs_AvaliablePoint->ShownInHierarchy());
    const int p = g.Player_ID;
    // The balances before the video; the checks compare differences, so they do not depend on what
    // the scenario starts with.
    const int32_t food = g.Countries_Food[p], gold = g.Countries_Gold[p],
                  recruits = g.Countries_Recruits[p];
    ASSERT_TRUE(v.Press("ADs_Button"));
    if (c.choice) {
      ASSERT_TRUE(v.Press(c.choice));
    }
    ASSERT_TRUE(v.Press("ADs_WatchBut"));
    ASSERT_TRUE(v.h.ads.showing());
    EXPECT_EQ(v.h.ads.shown_placement(), "rewardedVideo");
    // No time passes between the result and the checks below: the bonus, the gold shown and the
    // warning must all be in place when Finish returns.
    v.h.ads.Finish(c.result);
    EXPECT_EQ(g.Countries_Food[p] - food, c.food);
    EXPECT_EQ(g.Countries_Gold[p] - gold, c.gold);
    EXPECT_EQ(g.Countries_Recruits[p] - recruits, c.recruits);
    // Holds for every row, including those that leave the gold as it was.
    EXPECT_EQ(g.MainGoldText->text, std::to_string(g.Countries_Gold[p]));
    EXPECT_EQ(v.Warning().find(v.h.screen().language().*c.warning) != std::string::npos, c.warned);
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
  // Run and not Press, because Press would refuse the button that was just found not interactive.
  v.Run("ADs_Watch");
  EXPECT_FALSE(v.h.ads.showing());
  // The game never goes online: the message says only that no video is ready.
  EXPECT_EQ(v.Warning(), "No video is ready\n");
  EXPECT_FALSE(g.ADs_WatchBut->ShownInHierarchy());
  // One millisecond short of the second the button stays hidden for; the next step completes it.
  v.Advance(0.999);
  EXPECT_FALSE(g.ADs_WatchBut->ShownInHierarchy());
  v.Advance(0.001);
  EXPECT_TRUE(g.ADs_WatchBut->ShownInHierarchy());
  v.Advance(2.5);
  // A cleared warning is a single blank, not an empty string. By now 3.5 seconds have passed since
  // it was shown.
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
  // The stored setting changes with the answer itself, before the turn is saved.
  EXPECT_EQ(v.h.store->GetString("AdAllowed"), "NO");
  EXPECT_FALSE(v.h.screen().FindLink("ADs_Panel")->ShownInHierarchy());
  EXPECT_TRUE(v.g().ADs_Button->ShownInHierarchy());  // until the screen opens again
  EXPECT_FALSE(v.g().ADs_WatchBut->interactable);

  // Saved with the turn, so the next visit offers nothing.
  v.g().Data_Save();
  ASSERT_TRUE(v.h.Open(2)) << v.h.error;
  EXPECT_FALSE(v.g().ADs_Button->ShownInHierarchy());
  // Nor an empty iron rim where its button was.
  v.Advance(0.1);
  const ui::Object* rim = v.g().ADs_Button->parent()->FindChild("Rim");
  ASSERT_NE(rim, nullptr);
  EXPECT_FALSE(rim->ShownInHierarchy());
  // The rim of another button is shown at the same moment, so the hidden one above is not just a
  // rim that has yet to appear.
  EXPECT_TRUE(v.g().PauseButton->parent()->FindChild("Rim")->ShownInHierarchy());

  // A new game offers videos again, with the first bonus chosen.
  v.h.NewGame("F1180", 1);
  ASSERT_TRUE(v.h.Open(2)) << v.h.error;
  EXPECT_TRUE(v.g().ADs_Button->ShownInHierarchy());
  EXPECT_EQ(v.g().ADs_SelectedBonus, 1);
}

TEST(RewardedVideoTest, AResultAfterTheScreenHasGoneIsDropped) {
  Video v;
  v.h.ads.SetReady(true);
  // The button's state plays no part here, so no Recheck is needed: the operation is run directly
  // once the service is ready.
  v.Run("ADs_Watch");
  ASSERT_TRUE(v.h.ads.showing());
  // Replaces the campaign screen while its video is still showing, so the result arrives with its
  // receiver gone.
  ASSERT_TRUE(v.h.app->OpenNow(0, v.h.error));
  EXPECT_TRUE(v.h.ads.Finish(platform::AdResult::kFinished));  // no screen to reward: no crash
}

TEST(LocalAdServiceTest, ComesAndGoesPlaysToTheEndOrIsSkipped) {
  // Worked on a clock that moves only with Advance: ready for 60 seconds, resting for 20, and 8
  // seconds for a video.
  platform::LocalAdService ads({/*length=*/8, /*ready_for=*/60, /*resting_for=*/20});
  std::vector<platform::AdResult> results;
  auto record = [&results](platform::AdResult r) { results.push_back(r); };
  EXPECT_TRUE(ads.IsReady("rewardedVideo"));
  ads.Advance(60);
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));
  ads.Show("rewardedVideo", record);  // not ready: fails at once
  ASSERT_EQ(results, std::vector<platform::AdResult>{platform::AdResult::kFailed});
  // The failed Show above does not lengthen the rest: 20 seconds after it began, a video is ready
  // again.
  ads.Advance(20);
  ASSERT_TRUE(ads.IsReady("rewardedVideo"));

  ads.Show("rewardedVideo", record);
  EXPECT_TRUE(ads.showing());
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));
  ads.Advance(7.9);
  // Still only the earlier failure: at 7.9 of 8 seconds the video has reported nothing.
  EXPECT_EQ(results.size(), 1u);
  ads.Advance(0.1);
  EXPECT_FALSE(ads.showing());
  EXPECT_EQ(results.back(), platform::AdResult::kFinished);
  // A rest follows every video.
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));
  // This rest is counted from the end of the video, not from when it was shown.
  ads.Advance(20);
  ASSERT_TRUE(ads.IsReady("rewardedVideo"));
  ads.Show("rewardedVideo", record);
  ads.Advance(3);
  ads.Skip();
  EXPECT_EQ(results.back(), platform::AdResult::kSkipped);
  // One result for each Show: failed, finished, skipped.
  EXPECT_EQ(results.size(), 3u);
  ads.Skip();  // nothing showing: nothing happens
  EXPECT_EQ(results.size(), 3u);
}

}  // namespace

namespace {

// A campaign screen whose advert service is the desktop's own.
struct LocalVideo {
  // The App is given plain pointers to these services, so they are declared before it: members are
  // destroyed in reverse order, and the App goes first.
  std::unique_ptr<platform::SettingsStore> store = platform::MakeMemoryStore();
  platform::RandomSource random{1};
  platform::Log log;
  platform::TouchState touch;
  std::unique_ptr<platform::Audio> audio = platform::MakeSilentAudio();
  platform::LocalAdService ads;
  std::unique_ptr<platform::App> app;
  std::string error;

  // The settings may be stored after the App is made but must be there before OpenNow, which opens
  // the campaign from them.
  explicit LocalVideo(const char* language = "EN") {
    platform::Services s;
    s.store = store.get();
    s.random = &random;
    s.log = &log;
    s.touch = &touch;
    s.audio = audio.get();
    s.ads = &ads;
    s.data_dir = testing_support::RealData();
    app = std::make_unique<platform::App>(s, app::MakeScreenFactory());
    store->SetString("ScenarioID", "R");
    store->SetInt("PlayerID", 1);
    store->SetString("SaveAfterTurn", "NO");
    store->SetString("AdAllowed", "YES");
    store->SetString("Music", "OFF");
    store->SetString("Language", language);
    EXPECT_TRUE(app->OpenNow(4, error) && app->Settle(600, error)) << error;
  }
  platform::Screen& screen() { return *app->screen(); }
  // The cast is unchecked, so this may be called only while the campaign screen is open.
  GeneralScr& g() { return static_cast<layout::CampaignScreen&>(screen()).general(); }
  // The window's frames: the service and the screen move on together.
  void Frames(double seconds) {
    // Steps of a sixtieth of a second, the service first, so the screen sees the service's new
    // state within the same frame.
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      ads.Advance(1.0 / 60);
      ASSERT_TRUE(app->Advance(1.0 / 60, error)) << error;
    }
  }
  bool Shown(const char* link) {
    ui::Object* o = screen().FindLink(link);
    return o && o->ShownInHierarchy();
  }
  // Taps the middle of the object, carried through its world transform to a point on the screen,
  // instead of pressing a button found by name as Video::Press does.
  void Tap(const char* link) {
    ui::Object* o = screen().FindLink(link);
    ASSERT_TRUE(o) << link;
    const ui::Vec2 size = o->LocalSize();
    screen().TapPoint(o->WorldTransform().Apply({size.x / 2, size.y / 2}));
  }
};

TEST(LocalVideoTest, TheCardCountsDownAndSkipClosesItUnrewarded) {
  LocalVideo v;
  const int32_t recruits = v.g().Countries_Recruits[1];
  v.Tap("ADs_Button");
  v.Tap("ADs_Choice[2]");
  v.Tap("ADs_WatchBut");
  v.Frames(0.5);
  EXPECT_TRUE(v.Shown("ADs_Card"));
  // About 7.5 of the 8 seconds remain and the card must read 8; three seconds later about 4.5
  // remain and it must read 5.
  EXPECT_EQ(v.screen().FindLink("ADs_CardCount")->FindText()->text, "8");
  v.Frames(3);
  EXPECT_EQ(v.screen().FindLink("ADs_CardCount")->FindText()->text, "5");
  v.Tap("ADs_SkipBut");
  v.Frames(0.2);
  EXPECT_FALSE(v.Shown("ADs_Card"));
  // Skipping closes the card alone; the panel it was opened from stays, so the player can try
  // again.
  EXPECT_TRUE(v.Shown("ADs_Panel"));
  EXPECT_NE(v.g().WarmingText->text.find("You skipped the ad"), std::string::npos);
  EXPECT_EQ(v.g().Countries_Recruits[1], recruits);
}

TEST(LocalVideoTest, AVideoPlayedToItsEndRewardsAndClosesTheCard) {
  LocalVideo v;
  const int32_t recruits = v.g().Countries_Recruits[1];
  v.Tap("ADs_Button");
  v.Tap("ADs_Choice[2]");
  v.Tap("ADs_WatchBut");
  // The whole 8 seconds and a little over, which gives the screen frames in which to close the
  // card.
  v.Frames(8.2);
  EXPECT_FALSE(v.Shown("ADs_Card"));
  EXPECT_EQ(v.g().Countries_Recruits[1], recruits + 120);
}

TEST(LocalVideoTest, TheSkipCaptionAndItsSignFitTheButtonInEitherLanguage) {
  for (const char* language : {"EN", "RU"}) {
    LocalVideo v(language);
    v.Tap("ADs_Button");
    v.Tap("ADs_WatchBut");
    v.Frames(0.5);
    ui::Object* skip = v.screen().FindLink("ADs_SkipBut");
    ASSERT_TRUE(skip);
    const ui::Text* caption = skip->FindText();
    ASSERT_TRUE(caption);
    // The sign stands left of the caption, both centred together in the button.
    const float sign = skip->FindChild("ADs_SkipBut_Sign")->LocalSize().x;
    // Caption and sign together must leave at least 32 units of the button's width free.
    EXPECT_LE(layout::TextWidth(caption->text, caption->font_size) + sign + 16,
              skip->LocalSize().x - 16)
        << language << ": " << caption->text;
  }
}

}  // namespace
