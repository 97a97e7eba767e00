// The campaign screen's music shuffle and the switch of its sound effects.
#include "core/general_scr.h"

// Keeps campaign music going: StartMusic resets the shared track state and launches an endless
// routine, which polls the sources and starts another track once none is playing. Sound effects
// are switched through their volume, so PlaySound still counts and plays them when they are muted.
void GeneralScr::StartMusic() {
  if (Music != "ON") return;
  Music_NothingIsplaying = false;
  Music_RandomInt = 0;
  Music_PlayingInt = 0;
  Music_Lenght = static_cast<int32_t>(MusicFX.size()) - 1;
  if (MusicFX.empty()) return;  // a screen without tracks plays nothing
  scheduler().Start(MusicShuffle(), routines::Kind::kEndless);
}

routines::Task GeneralScr::MusicShuffle() {
  for (;;) {
    Music_NothingIsplaying = false;
    for (size_t i = 0; i < MusicFX.size(); ++i) {
      if (MusicFX[i]->IsPlaying()) {
        Music_PlayingInt = static_cast<int32_t>(i);
        Music_NothingIsplaying = true;
      }
    }
    if (!Music_NothingIsplaying) {
      const int32_t tracks = static_cast<int32_t>(MusicFX.size());
      int32_t pick = 0;
      if (tracks > 1) {
        do {
          pick = random().Range(0, tracks);
        } while (pick == Music_PlayingInt);
      }
      Music_RandomInt = pick;
      MusicFX[pick]->Play(MusicFX[pick]->assigned_clip);
      Music_NothingIsplaying = true;
      Music_PlayingInt = pick;
    }
    // Looked at again when the track should end (an idle window then sleeps through the whole
    // track instead of waking every second), and each second where its end is not known.
    const double left = MusicFX[static_cast<size_t>(Music_PlayingInt)]->SecondsLeft();
    co_await routines::Wait(left > 1 ? left : left >= 0 ? 0.25 : 1);
  }
}

void GeneralScr::StartSounds() {
  if (Sounds != "ON" && Sounds != "OFF") return;
  const float volume = Sounds == "ON" ? 1.0f : 0.0f;
  for (auto& effect : SoundsFX) effect->SetVolume(volume);
}

void GeneralScr::PlaySound(SoundKind kind) {
  ++sounds_played;
  PlayEffect(SoundsFX, kind);
}
