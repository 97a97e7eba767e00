#include <gtest/gtest.h>

#include "layout/menu_screen.h"
#include "frontend/mmenu_scr.h"
#include "frontend/sound_kind.h"
#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

// The index of the track playing now, or -1.
int Playing(const GeneralScr& g) {
  int playing = -1;
  for (size_t i = 0; i < g.MusicFX.size(); ++i) {
    if (g.MusicFX[i]->IsPlaying()) playing = static_cast<int>(i);
  }
  return playing;
}

struct Campaign {
  CampaignHarness h;
  Campaign(const char* music, const char* sounds, uint64_t seed = 1) {
    h.NewGame("F1180", 1);
    if (music) h.store->SetString("Music", music);
    if (sounds) h.store->SetString("Sounds", sounds);
    h.random.Seed(seed);
    EXPECT_TRUE(h.Open()) << h.error;
  }
  GeneralScr& g() { return h.g(); }
  // The playing track comes to its end; the shuffle notices within a second.
  int Next() {
    const int now = Playing(g());
    if (now >= 0) g().MusicFX[now]->Stop();
    EXPECT_TRUE(h.app->Advance(1, h.error));
    return Playing(g());
  }
};

TEST(MusicTest, TheMenuPlaysItsTrackAndItsSwitchesReachTheNextCampaign) {
  CampaignHarness h(testing_support::RealData());
  ASSERT_TRUE(h.app->OpenNow(0, h.error)) << h.error;
  MMenuScr& m = static_cast<layout::MenuScreen*>(h.app->screen())->menu();
  // First run: nothing stored, both count as on and are stored so.
  EXPECT_EQ(h.store->GetString("Music"), "ON");
  EXPECT_EQ(h.store->GetString("Sounds"), "ON");
  ASSERT_TRUE(m.Audi_Track_1);
  EXPECT_TRUE(m.Audi_Track_1->IsPlaying());
  EXPECT_EQ(m.Audi_Track_1->clip(), kMenuTrack);
  EXPECT_TRUE(m.Audi_Track_1->looping);
  ASSERT_EQ(m.SoundsFX.size(), SoundClips().size());
  for (const auto& e : m.SoundsFX) EXPECT_EQ(e->volume(), 1.0f);

  // Both switched off: the track stops at once, the menu's effects fall silent.
  m.SetMusic();
  m.SetSounds();
  EXPECT_FALSE(m.Audi_Track_1->IsPlaying());
  for (const auto& e : m.SoundsFX) EXPECT_EQ(e->volume(), 0.0f);

  // The next campaign screen plays no music and silences its effects.
  h.NewGame("V", 1);
  ASSERT_TRUE(h.Open()) << h.error;
  for (const auto& t : h.g().MusicFX) EXPECT_FALSE(t->IsPlaying());
  for (const auto& e : h.g().SoundsFX) EXPECT_EQ(e->volume(), 0.0f);
}

TEST(MusicTest, TheCampaignShuffleNeverStartsWithTheFirstTrackNorRepeatsOne) {
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    Campaign c("ON", "ON", seed);
    GeneralScr& g = c.g();
    ASSERT_EQ(g.MusicFX.size(), CampaignTracks().size());
    ASSERT_GE(g.MusicFX.size(), 3u);
    EXPECT_EQ(g.Music_Lenght, static_cast<int32_t>(g.MusicFX.size()) - 1);
    int last = Playing(g);
    EXPECT_GT(last, 0);
    EXPECT_EQ(g.Music_PlayingInt, last);
    EXPECT_EQ(g.MusicFX[last]->clip(), CampaignTracks()[last]);
    for (int k = 0; k < 8; ++k) {
      const int next = c.Next();
      ASSERT_GE(next, 0);
      EXPECT_NE(next, last);
      EXPECT_EQ(g.Music_RandomInt, next);
      last = next;
    }
  }
}

TEST(MusicTest, ASingleTrackIsPlayedAgainEachTimeItEnds) {
  Campaign c("ON", "ON");
  GeneralScr& g = c.g();
  g.MusicFX.resize(1);
  g.MusicFX[0]->Play(g.MusicFX[0]->assigned_clip);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(c.Next(), 0);
}

// A track of a known length on the game's clock, which counts how often it is looked at.
class TimedTrack final : public platform::AudioSource {
 public:
  TimedTrack(const routines::Scheduler& clock, double length) : clock_(clock), length_(length) {}
  void Play(const std::string& clip) override {
    clip_ = clip;
    end_ = clock_.now() + length_;
    ++plays;
  }
  void Stop() override { end_ = -1; }
  bool IsPlaying() const override {
    ++looks;
    return clock_.now() < end_;
  }
  double SecondsLeft() const override { return IsPlaying() ? end_ - clock_.now() : -1; }
  void SetVolume(float) override {}
  float volume() const override { return 1; }
  std::string clip() const override { return clip_; }
  double end() const { return end_; }
  int plays = 0;
  mutable int looks = 0;

 private:
  const routines::Scheduler& clock_;
  double length_, end_ = -1;
  std::string clip_;
};

TEST(MusicTest, TheShuffleSleepsThroughATrackAndStartsTheNextAsItEnds) {
  Campaign c("ON", "ON");
  GeneralScr& g = c.g();
  std::vector<TimedTrack*> tracks;
  for (auto& source : g.MusicFX) {
    auto track = std::make_unique<TimedTrack>(g.scheduler(), 150);
    track->assigned_clip = source->assigned_clip;
    tracks.push_back(track.get());
    source = std::move(track);
  }
  ASSERT_TRUE(c.h.app->Advance(1.5, c.h.error));  // the shuffle starts one
  int playing = Playing(g);
  ASSERT_GE(playing, 0);
  for (TimedTrack* t : tracks) t->looks = 0;
  // Two minutes into the track: looked at no more than a handful of times, not every second.
  ASSERT_TRUE(c.h.app->Advance(120, c.h.error));
  int looks = 0;
  for (TimedTrack* t : tracks) looks += t->looks;
  EXPECT_LE(looks, 3 * static_cast<int>(tracks.size()));
  EXPECT_EQ(Playing(g), playing);
  // Just before its end it still plays; a third of a second after, the next one does.
  const double left = tracks[static_cast<size_t>(playing)]->end() - g.scheduler().now();
  ASSERT_GT(left, 1);
  ASSERT_TRUE(c.h.app->Advance(left - 0.1, c.h.error));
  EXPECT_EQ(Playing(g), playing);
  ASSERT_TRUE(c.h.app->Advance(0.4, c.h.error));
  const int next = Playing(g);
  ASSERT_GE(next, 0);
  EXPECT_NE(next, playing);
  EXPECT_EQ(tracks[static_cast<size_t>(next)]->plays, 1);
}

TEST(MusicTest, MusicOffPlaysNothingAndSoundsOffSilencesEveryEffect) {
  struct Case {
    const char* music;
    const char* sounds;
    bool plays;
    float volume;
  } cases[] = {
      {nullptr, nullptr, true, 1},  // a first run counts both as on
      {"OFF", "OFF", false, 0},
      {"ON", "OFF", true, 0},
      {"OFF", "ON", false, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.music ? k.music : "-") + "/" + (k.sounds ? k.sounds : "-"));
    Campaign c(k.music, k.sounds);
    EXPECT_EQ(Playing(c.g()) >= 0, k.plays);
    c.h.app->Advance(5, c.h.error);
    EXPECT_EQ(Playing(c.g()) >= 0, k.plays);
    ASSERT_EQ(c.g().SoundsFX.size(), SoundClips().size());
    for (const auto& e : c.g().SoundsFX) EXPECT_EQ(e->volume(), k.volume);
  }
}

TEST(MusicTest, EffectsPlayAtTheMomentsAPlayerExpects) {
  Campaign c("OFF", "ON");
  GeneralScr& g = c.g();
  const auto heard = [&g](SoundKind kind) {
    const auto& source = g.SoundsFX[static_cast<size_t>(kind)];
    const bool played = source->IsPlaying();
    source->Stop();
    return played && source->clip() == SoundClips()[static_cast<size_t>(kind)].clip;
  };
  for (const SoundClip& clip : SoundClips()) {
    EXPECT_EQ(static_cast<size_t>(clip.kind), &clip - SoundClips().data());
  }
  // A bar button that opens a panel, and the same panel closed.
  ASSERT_TRUE(c.h.screen().Press(*g.ADs_Button.Get()));
  EXPECT_TRUE(heard(SoundKind::kPanelOpen));
  auto* close = dynamic_cast<ui::Button*>(c.h.screen().FindLink("ADs_CloseBut"));
  ASSERT_TRUE(close && c.h.screen().Press(*close));
  EXPECT_TRUE(heard(SoundKind::kPanelClose));
  // A warning.
  g.Warn("No\n");
  EXPECT_TRUE(heard(SoundKind::kWarning));
  // The end of the turn, and nothing else heard on top of it from the button.
  ASSERT_TRUE(c.h.screen().Press(*g.TheNextButton.Get()));
  EXPECT_TRUE(heard(SoundKind::kEndTurn));
  EXPECT_FALSE(heard(SoundKind::kTap));
}

}  // namespace
