// Sound through SDL_mixer: the window app's `Audio`.
//
// Provides: `OpenMixerAudio`, whose sources play clips from <data_dir>/audio/<clip>.ogg or .wav.
// Short clips are decoded once and kept, each source on a mixer channel of its own; a long clip
// (music) streams from its file while no other source is streaming. A clip with no file plays
// silence until stopped, as the headless backend does, and is reported once.
// Leaves out: MIDI, effects processing, crossfades (routines fade volumes themselves).
#pragma once

#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/log.h"

namespace platform::sdl {

// Null (with the reason in `error`) when no audio device can be opened. The log must outlive the
// audio, and the audio every source made from it.
std::unique_ptr<Audio> OpenMixerAudio(const std::string& data_dir, Log& log, std::string& error);

// Opens a clip file as the game would while a mixer audio is open (an effect decoded whole, a
// track as a stream): its length in seconds, or a negative value with the reason in `error`.
double DecodedSeconds(const std::string& path, std::string& error);

}  // namespace platform::sdl
