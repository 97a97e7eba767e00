// The game's sound effects and music tracks: one list of the effects, each with its clip (a file
// under data/audio without extension), and the tracks of the menu and of the campaign screens.
//
// Provides: `SoundKind`, the moments a player hears an effect; `SoundClips()`, the effects in
// kind order (a screen's `SoundsFX` holds one source per entry, at the kind's index);
// `kMenuTrack` and `CampaignTracks()`; `MakeEffects`, `MakeTracks` and `MakeMenuTrack`, which give
// a screen its audio sources set up with their clips; `PlayEffect`. Leaves out: when each effect
// plays (the rules and panels call GeneralScr::PlaySound).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

enum class SoundKind {
  kTap,
  kPanelOpen,
  kPanelClose,
  kBuild,
  kCoins,
  kHire,
  kMarch,
  kBattle,
  kConquest,
  kWarDeclared,
  kPeace,
  kVictory,
  kDefeat,
  kWarning,
  kEndTurn,
};

struct SoundClip {
  SoundKind kind;
  const char* clip;
};

// Every effect, in the order of the kinds.
const std::vector<SoundClip>& SoundClips();

inline constexpr const char* kMenuTrack = "music_menu";
// The tracks a campaign or tutorial screen shuffles.
const std::vector<std::string>& CampaignTracks();

using AudioSources = std::vector<std::unique_ptr<platform::AudioSource>>;

// One source per effect, at its kind's index.
AudioSources MakeEffects(platform::Audio& audio);
// One source per track, each set up to play once and stop.
AudioSources MakeTracks(platform::Audio& audio, const std::vector<std::string>& clips);
// The menu's track, which loops for as long as it plays.
std::unique_ptr<platform::AudioSource> MakeMenuTrack(platform::Audio& audio);
// Plays the effect of this kind at the volume it was given; nothing when there is no such source.
void PlayEffect(const AudioSources& effects, SoundKind kind);
