/*
 * Holds the effect and track lists and builds a screen's audio sources from them. MakeEffects
 * creates one source per table entry, and PlayEffect later finds a source by using the kind's
 * numeric value as its index, so the enum, the table and the built vector must share one order.
 */
#include "frontend/sound_kind.h"

const std::vector<SoundClip>& SoundClips() {
  // Keep the entries in enum order without gaps: kCoins is 4, so its clip must be the fifth entry.
  // A misplaced row makes kinds play each other's clips.
  static const std::vector<SoundClip> kClips = {
      {SoundKind::kTap, "sfx_tap"},
      {SoundKind::kPanelOpen, "sfx_panel_open"},
      {SoundKind::kPanelClose, "sfx_panel_close"},
      {SoundKind::kBuild, "sfx_build"},
      {SoundKind::kCoins, "sfx_coins"},
      {SoundKind::kHire, "sfx_hire"},
      {SoundKind::kMarch, "sfx_march"},
      {SoundKind::kBattle, "sfx_battle"},
      {SoundKind::kConquest, "sfx_conquest"},
      {SoundKind::kWarDeclared, "sfx_war"},
      {SoundKind::kPeace, "sfx_peace"},
      {SoundKind::kVictory, "sfx_victory"},
      {SoundKind::kDefeat, "sfx_defeat"},
      {SoundKind::kWarning, "sfx_warning"},
      {SoundKind::kEndTurn, "sfx_end_turn"},
  };
  return kClips;
}

const std::vector<std::string>& CampaignTracks() {
  static const std::vector<std::string> kTracks = {"music_march", "music_isles", "music_fleur",
                                                   "music_iberia"};
  return kTracks;
}

AudioSources MakeEffects(platform::Audio& audio) {
  AudioSources effects;
  for (const SoundClip& c : SoundClips()) {
    effects.push_back(audio.CreateSource());
    effects.back()->assigned_clip = c.clip;
  }
  return effects;
}

AudioSources MakeTracks(platform::Audio& audio, const std::vector<std::string>& clips) {
  AudioSources tracks;
  for (const std::string& clip : clips) {
    tracks.push_back(audio.CreateSource());
    tracks.back()->assigned_clip = clip;
  }
  return tracks;
}

std::unique_ptr<platform::AudioSource> MakeMenuTrack(platform::Audio& audio) {
  auto track = audio.CreateSource();
  track->assigned_clip = kMenuTrack;
  track->looping = true;
  return track;
}

void PlayEffect(const AudioSources& effects, SoundKind kind) {
  const auto index = static_cast<size_t>(kind);
  // A screen whose effects were not built, or that lacks this source, stays silent instead of
  // reading past the vector.
  if (index >= effects.size() || !effects[index]) return;
  effects[index]->Play(effects[index]->assigned_clip);
}
