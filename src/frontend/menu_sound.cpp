// The main menu's music and sound switches: the stored choice, the switches' icons, the menu
// track and the volume of the menu's effects, applied by the sound helpers every screen shares.
#include "frontend/mmenu_scr.h"
#include "frontend/sounds.h"

void MMenuScr::StartMusic() {
  ApplyMusicSetting(Music, store(), Audi_Track_1.get(), Music_ON_Ico.Get(), Music_OFF_Ico.Get());
}

void MMenuScr::StartSounds() {
  ApplySoundsSetting(Sounds, store(), SoundsFX, Sounds_ON_Ico.Get(), Sounds_OFF_Ico.Get());
}

void MMenuScr::SetMusic() {
  if (Toggled(Music) == Music) return;
  Music = Toggled(Music);
  StartMusic();
}

void MMenuScr::SetSounds() {
  if (Toggled(Sounds) == Sounds) return;
  Sounds = Toggled(Sounds);
  StartSounds();
}
