// Audio: sources that play one clip at a time, music or effects, by clip name (a file under
// data/audio without extension). Provides play, stop, is-playing and volume (0..1).
// The headless backend is silent: a source plays until stopped, so routines that wait for the
// end of a track wait until they are told otherwise.
// Leaves out: mixing groups, 3D sound and streaming control; the game needs none.
#pragma once

#include <memory>
#include <string>

namespace platform {

class AudioSource {
 public:
  virtual ~AudioSource() = default;
  virtual void Play(const std::string& clip) = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
  // Seconds until the clip playing now ends by itself; below zero when that is not known (an
  // effect, a looping clip, nothing playing, a source that cannot tell).
  virtual double SecondsLeft() const { return -1; }
  virtual void SetVolume(float volume) = 0;
  virtual float volume() const = 0;
  virtual std::string clip() const = 0;

  // The clip a layout set this source up to play (a music track, an effect).
  std::string assigned_clip;
  // Whether the clip starts again at its end until stopped (the menu's track); read by Play.
  bool looping = false;
};

class Audio {
 public:
  virtual ~Audio() = default;
  virtual std::unique_ptr<AudioSource> CreateSource() = 0;
};

std::unique_ptr<Audio> MakeSilentAudio();

}  // namespace platform
