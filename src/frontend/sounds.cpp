/*
 * Sets up the game's effect and music sources and applies the player's switches for them.
 * MakeEffects builds one source per row of the clip table, and PlayEffect later picks a source by
 * the numeric value of its SoundKind, so the two orders must agree. The setting functions store a
 * switch, update its icons and then act on the sources. PlayEffect does not consult the setting;
 * it relies on the volume that ApplySoundsSetting has set.
 */
#include "frontend/sounds.h"

const std::vector<SoundClip>& SoundClips() {
  // A row's position must equal the numeric value of its SoundKind: MakeEffects keeps this order
  // and does not read `kind`.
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
  // A kind past the end of the list, or one whose slot is empty, plays nothing.
  if (index >= effects.size() || !effects[index]) return;
  effects[index]->Play(effects[index]->assigned_clip);
}

namespace {

bool ApplySwitch(const std::string& key, const std::string& value, platform::SettingsStore& store,
                 ui::Object* on_icon, ui::Object* off_icon) {
  // Checked before any write, so a value such as "on" leaves the store and the icons as they were,
  // and the false result stops the caller too.
  if (value != "ON" && value != "OFF") return false;
  store.SetString(key, value);
  if (on_icon) on_icon->SetShown(value == "ON");
  if (off_icon) off_icon->SetShown(value == "OFF");
  return true;
}

}  // namespace

bool ApplyMusicSetting(const std::string& value, platform::SettingsStore& store,
                       platform::AudioSource* track, ui::Object* on_icon, ui::Object* off_icon) {
  if (!ApplySwitch("Music", value, store, on_icon, off_icon)) return false;
  // A track that is already playing runs on instead of being started again.
  if (track && value == "ON" && !track->IsPlaying()) track->Play(track->assigned_clip);
  if (track && value == "OFF") track->Stop();
  return true;
}

bool ApplySoundsSetting(const std::string& value, platform::SettingsStore& store,
                        const AudioSources& effects, ui::Object* on_icon, ui::Object* off_icon) {
  if (!ApplySwitch("Sounds", value, store, on_icon, off_icon)) return false;
  for (const auto& effect : effects) {
    if (effect) effect->SetVolume(value == "ON" ? 1.0f : 0.0f);
  }
  return true;
}

std::string Toggled(const std::string& value) {
  if (value == "ON") return "OFF";
  if (value == "OFF") return "ON";
  // Any other value comes back unchanged, and ApplySwitch then refuses it.
  return value;
}
