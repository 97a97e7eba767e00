// The main menu's music and sound switches: the stored choice, the switches' icons, the menu
// track and the volume of the menu's effects. What the track is comes with the menu's layout.
#include "frontend/mmenu_scr.h"

namespace {

// A switch's "ON" becomes "OFF" and the reverse; false for any other value, which stays.
bool Flip(std::string& value) {
  if (value != "ON" && value != "OFF") return false;
  value = value == "ON" ? "OFF" : "ON";
  return true;
}

}  // namespace

void MMenuScr::StartMusic() {
  if (Music != "ON" && Music != "OFF") return;
  const bool on = Music == "ON";
  StoreWritten(store().SetString("Music", Music));
  ui::SetShown(Music_ON_Ico, on);
  ui::SetShown(Music_OFF_Ico, !on);
  if (!Audi_Track_1) return;
  if (!on) {
    Audi_Track_1->Stop();
  } else if (!Audi_Track_1->IsPlaying() && !Audi_Track_1->assigned_clip.empty()) {
    Audi_Track_1->Play(Audi_Track_1->assigned_clip);
  }
}

void MMenuScr::StartSounds() {
  if (Sounds != "ON" && Sounds != "OFF") return;
  const bool on = Sounds == "ON";
  StoreWritten(store().SetString("Sounds", Sounds));
  ui::SetShown(Sounds_ON_Ico, on);
  ui::SetShown(Sounds_OFF_Ico, !on);
  for (auto& effect : SoundsFX) {
    if (effect) effect->SetVolume(on ? 1.0f : 0.0f);
  }
}

void MMenuScr::SetMusic() {
  if (Flip(Music)) StartMusic();
}

void MMenuScr::SetSounds() {
  if (Flip(Sounds)) StartSounds();
}
