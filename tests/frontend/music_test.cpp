#include <gtest/gtest.h>

#include "frontend/sounds.h"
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

TEST(MusicTest, TheMenuSwitchesStoreTheirValueAndActAtOnce) {
  auto store = platform::MakeMemoryStore();
  auto audio = platform::MakeSilentAudio();
  auto track = MakeMenuTrack(*audio);
  AudioSources effects = MakeEffects(*audio);
  ui::Scene scene;
  ui::Object* on = scene.Create(nullptr, "Music_ON_Ico");
  ui::Object* off = scene.Create(nullptr, "Music_OFF_Ico");

  // First run: nothing stored, both count as on and are stored so.
  const auto stored_or_on = [&](const char* key) {
    return store->HasKey(key) ? store->GetString(key) : std::string("ON");
  };
  EXPECT_TRUE(ApplyMusicSetting(stored_or_on("Music"), *store, track.get(), on, off));
  EXPECT_TRUE(ApplySoundsSetting(stored_or_on("Sounds"), *store, effects, nullptr, nullptr));
  EXPECT_EQ(store->GetString("Music"), "ON");
  EXPECT_EQ(store->GetString("Sounds"), "ON");
  EXPECT_TRUE(track->IsPlaying());
  EXPECT_EQ(track->clip(), kMenuTrack);
  EXPECT_TRUE(track->looping);
  EXPECT_TRUE(on->shown());
  EXPECT_FALSE(off->shown());
  for (const auto& e : effects) EXPECT_EQ(e->volume(), 1.0f);

  // The switches: off stops the track at once and silences every effect.
  EXPECT_TRUE(ApplyMusicSetting(Toggled(store->GetString("Music")), *store, track.get(), on, off));
  EXPECT_TRUE(
      ApplySoundsSetting(Toggled(store->GetString("Sounds")), *store, effects, nullptr, nullptr));
  EXPECT_FALSE(track->IsPlaying());
  EXPECT_EQ(store->GetString("Music"), "OFF");
  EXPECT_EQ(store->GetString("Sounds"), "OFF");
  EXPECT_FALSE(on->shown());
  EXPECT_TRUE(off->shown());
  for (const auto& e : effects) EXPECT_EQ(e->volume(), 0.0f);

  // Anything else is no setting at all.
  EXPECT_EQ(Toggled("LOUD"), "LOUD");
  EXPECT_FALSE(ApplyMusicSetting("LOUD", *store, track.get(), on, off));
  EXPECT_EQ(store->GetString("Music"), "OFF");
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
