#include "platform/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

namespace platform::sdl {
namespace {

// Files larger than this stream instead of being decoded into memory (a track of a few minutes
// decodes to tens of megabytes).
constexpr std::uintmax_t kStreamAbove = 512 * 1024;
// The rate every clip of the game is rendered at (tools/audio/build.sh). The mixer runs at the
// same rate, so that the music is decoded straight into the device's buffer instead of being
// resampled on the processor all the time it plays (44.1 kHz cost a third more samples, and the
// resampling, for no sound the files hold); a device that wants another rate converts once.
constexpr int kMixRate = 32000;
// Samples per channel in one buffer: 64 ms at kMixRate, the sound thread's wake-ups.
constexpr int kMixBuffer = 2048;

class MixerSource;

class MixerAudio final : public Audio {
 public:
  MixerAudio(std::string data_dir, Log& log) : data_dir_(std::move(data_dir)), log_(log) {}
  ~MixerAudio() override {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, chunk] : chunks_) {
      if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }

  std::unique_ptr<AudioSource> CreateSource() override;

  int TakeChannel() {
    if (!free_channels_.empty()) {
      const int c = free_channels_.back();
      free_channels_.pop_back();
      return c;
    }
    Mix_AllocateChannels(channels_ + 1);
    return channels_++;
  }
  void GiveBack(int channel) {
    Mix_HaltChannel(channel);
    free_channels_.push_back(channel);
  }

  // The clip's file, or "" (reported once) when there is none.
  std::string FileOf(const std::string& clip) {
    for (const char* ext : {".ogg", ".wav"}) {
      const std::string path = data_dir_ + "/audio/" + clip + ext;
      std::error_code ec;
      if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    Report(clip, "no file " + data_dir_ + "/audio/" + clip + ".ogg or .wav");
    return "";
  }
  bool Streams(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return !ec && size > kStreamAbove;
  }
  Mix_Chunk* Chunk(const std::string& clip, const std::string& path) {
    auto it = chunks_.find(clip);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) Report(clip, "cannot decode " + path + ": " + Mix_GetError());
    chunks_[clip] = chunk;
    return chunk;
  }
  void Report(const std::string& clip, const std::string& why) {
    if (reported_.insert(clip).second) log_.Line("audio: clip " + clip + " plays silence: " + why);
  }

  MixerSource* music_owner = nullptr;  // the source streaming now, if any

 private:
  std::string data_dir_;
  Log& log_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::set<std::string> reported_;
  int channels_ = 0;
  std::vector<int> free_channels_;
};

class MixerSource final : public AudioSource {
 public:
  explicit MixerSource(MixerAudio& audio) : audio_(audio), channel_(audio.TakeChannel()) { ApplyVolume(); }
  ~MixerSource() override {
    Stop();
    audio_.GiveBack(channel_);
  }

  void Play(const std::string& clip) override {
    Stop();
    clip_ = clip;
    const std::string path = audio_.FileOf(clip);
    if (path.empty()) {
      silent_ = true;
      return;
    }
    // A finished stream gives way; one still playing keeps the stream to itself.
    if (audio_.music_owner && audio_.music_owner != this && !Mix_PlayingMusic()) audio_.music_owner->Stop();
    if (audio_.Streams(path) && (!audio_.music_owner || audio_.music_owner == this)) {
      music_ = Mix_LoadMUS(path.c_str());
      if (music_ && Mix_PlayMusic(music_, looping ? -1 : 1) == 0) {
        audio_.music_owner = this;
        ApplyVolume();
        return;
      }
      if (music_) Mix_FreeMusic(music_);
      music_ = nullptr;
    }
    chunk_ = audio_.Chunk(clip, path);
    silent_ = !chunk_ || Mix_PlayChannel(channel_, chunk_, looping ? -1 : 0) < 0;
    if (silent_) chunk_ = nullptr;
  }

  void Stop() override {
    silent_ = false;
    if (chunk_) Mix_HaltChannel(channel_);
    chunk_ = nullptr;
    if (music_) {
      Mix_HaltMusic();
      Mix_FreeMusic(music_);
      music_ = nullptr;
      audio_.music_owner = nullptr;
    }
  }

  bool IsPlaying() const override {
    if (silent_) return true;
    if (music_) return Mix_PlayingMusic() != 0;
    return chunk_ && Mix_Playing(channel_) && Mix_GetChunk(channel_) == chunk_;
  }

  double SecondsLeft() const override {
    if (!music_ || looping || !Mix_PlayingMusic()) return -1;
    const double length = Mix_MusicDuration(music_), at = Mix_GetMusicPosition(music_);
    if (length <= 0 || at < 0) return -1;
    return std::max(0.0, length - at);
  }

  void SetVolume(float volume) override {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
  }
  float volume() const override { return volume_; }
  std::string clip() const override { return clip_; }

 private:
  void ApplyVolume() {
    const int v = static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME));
    Mix_Volume(channel_, v);
    if (music_) Mix_VolumeMusic(v);
  }

  MixerAudio& audio_;
  int channel_;
  std::string clip_;
  float volume_ = 1;
  bool silent_ = false;
  Mix_Chunk* chunk_ = nullptr;
  Mix_Music* music_ = nullptr;
};

std::unique_ptr<AudioSource> MixerAudio::CreateSource() { return std::make_unique<MixerSource>(*this); }

}  // namespace

std::unique_ptr<Audio> OpenMixerAudio(const std::string& data_dir, Log& log, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("cannot start the audio system: ") + SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kMixRate, MIX_DEFAULT_FORMAT, 2, kMixBuffer) != 0) {
    error = std::string("cannot open the audio device: ") + Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(0);
  return std::make_unique<MixerAudio>(data_dir, log);
}

double DecodedSeconds(const std::string& path, std::string& error) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
    error = "the mixer is not open";
    return -1;
  }
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec && size > kStreamAbove) {
    // Music streams: opened as the game opens it, its length read from the stream.
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
      error = std::string("cannot open ") + path + ": " + Mix_GetError();
      return -1;
    }
    const double seconds = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
    if (seconds <= 0) error = "no length in " + path;
    return seconds;
  }
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    error = std::string("cannot decode ") + path + ": " + Mix_GetError();
    return -1;
  }
  const double bytes_per_second =
      static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  const double seconds = chunk->alen / bytes_per_second;
  Mix_FreeChunk(chunk);
  return seconds;
}

}  // namespace platform::sdl
