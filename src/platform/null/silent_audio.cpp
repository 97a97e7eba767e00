/*
 * Stands in for real sound by remembering what was asked: each source keeps its own clip, volume
 * and playing flag.
 */
#include "platform/audio.h"

namespace platform {
namespace {

class SilentSource final : public AudioSource {
 public:
  void Play(const std::string& clip) override {
    // A second Play replaces the clip without a Stop; looping is not consulted, since a clip never
    // ends by itself here.
    clip_ = clip;
    playing_ = true;
  }
  void Stop() override { playing_ = false; }
  bool IsPlaying() const override { return playing_; }
  void SetVolume(float volume) override { volume_ = volume; }
  float volume() const override { return volume_; }
  std::string clip() const override { return clip_; }

 private:
  std::string clip_;
  bool playing_ = false;
  float volume_ = 1;
};

class SilentAudio final : public Audio {
 public:
  std::unique_ptr<AudioSource> CreateSource() override { return std::make_unique<SilentSource>(); }
};

}  // namespace

std::unique_ptr<Audio> MakeSilentAudio() { return std::make_unique<SilentAudio>(); }

}  // namespace platform
