// Sound: the window app's `Audio`, a small mixer of its own on SDL's audio device (libvorbisfile
// decodes the Ogg Vorbis files; a general mixer library would load some twenty shared libraries
// for formats the game never plays, a few megabytes of the window's memory).
//
// Provides: `OpenMixerAudio`, whose sources play clips from <data_dir>/audio/<clip>.ogg or .wav.
// Short clips are decoded once into the mixer's format (16-bit stereo at its rate) and kept; a
// long Ogg Vorbis clip (music) streams from its file. Each source plays one clip at a time at its
// own volume; sounds are added up and clipped. A clip with no file plays silence until stopped,
// as the headless backend does, and is reported once.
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

// The sample rate the mixer runs at (the device converts from it when it needs another).
int MixRate();

// Opens a clip file as the game would (an effect decoded whole, a
// track as a stream): its length in seconds, or a negative value with the reason in `error`.
double DecodedSeconds(const std::string& path, std::string& error);

}  // namespace platform::sdl
