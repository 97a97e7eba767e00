#include "platform/sdl/mixer_audio.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace platform::sdl {
namespace {

// Files larger than this stream instead of being decoded into memory: every music track (the
// smallest, the menu's, is 447 KB and decodes to 15 MB, which also took a third of a second
// before the menu's first frame); the effects are under 64 KB.
constexpr std::uintmax_t kStreamAbove = 256 * 1024;
// The rate every clip of the game is rendered at (tools/audio/build.sh). The mixer runs at the
// same rate, so that the music is decoded straight into the device's buffer instead of being
// resampled on the processor all the time it plays (44.1 kHz cost a third more samples, and the
// resampling, for no sound the files hold); a device that wants another rate converts once.
constexpr int kMixRate = 32000;
constexpr int kMixChannels = 2;
// Frames in one buffer: 64 ms at kMixRate, the sound thread's wake-ups.
constexpr int kMixBuffer = 2048;
constexpr int kFullVolume = 128;

// A clip decoded whole, in the mixer's format (16-bit stereo at kMixRate).
struct Decoded {
  std::vector<int16_t> samples;
  size_t frames() const { return samples.size() / kMixChannels; }
};

// Converts 16-bit interleaved samples of any rate and channel count to the mixer's format.
class Converter {
 public:
  Converter(int channels, int rate) {
    if (channels != kMixChannels || rate != kMixRate)
      stream_ = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                                   kMixChannels, kMixRate);
    same_ = channels == kMixChannels && rate == kMixRate;
  }
  ~Converter() {
    if (stream_) SDL_FreeAudioStream(stream_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return same_ || stream_; }
  void Put(const void* data, int bytes) {
    if (same_) {
      const auto* s = static_cast<const int16_t*>(data);
      pending_.insert(pending_.end(), s, s + bytes / 2);
    } else if (stream_) {
      SDL_AudioStreamPut(stream_, data, bytes);
    }
  }
  void Flush() {
    if (stream_) SDL_AudioStreamFlush(stream_);
  }
  // Appends what is converted so far to `out`.
  void Take(std::vector<int16_t>& out) {
    if (same_) {
      out.insert(out.end(), pending_.begin(), pending_.end());
      pending_.clear();
      return;
    }
    if (!stream_) return;
    const int available = SDL_AudioStreamAvailable(stream_);
    if (available <= 0) return;
    const size_t at = out.size();
    out.resize(at + static_cast<size_t>(available) / 2);
    const int got = SDL_AudioStreamGet(stream_, out.data() + at, available);
    out.resize(at + static_cast<size_t>(std::max(got, 0)) / 2);
  }

 private:
  SDL_AudioStream* stream_ = nullptr;
  bool same_ = false;
  std::vector<int16_t> pending_;
};

bool IsOgg(const std::string& path) {
  return path.size() >= 4 && path.compare(path.size() - 4, 4, ".ogg") == 0;
}

// Decodes a whole clip file (Ogg Vorbis or WAV) into the mixer's format; null with the reason.
std::shared_ptr<Decoded> DecodeFile(const std::string& path, std::string& error) {
  auto out = std::make_shared<Decoded>();
  if (IsOgg(path)) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
      error = "not an Ogg Vorbis file";
      return nullptr;
    }
    const vorbis_info* info = ov_info(&file, -1);
    Converter convert(info ? info->channels : 0, info ? static_cast<int>(info->rate) : 0);
    if (!info || !convert.ok()) {
      ov_clear(&file);
      error = "a sound format the mixer cannot convert";
      return nullptr;
    }
    char buffer[8192];
    int section = 0;
    for (;;) {
      const long got =
          ov_read(&file, buffer, sizeof buffer, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
      if (got == OV_HOLE) continue;
      if (got < 0) {
        ov_clear(&file);
        error = "a damaged Ogg Vorbis stream";
        return nullptr;
      }
      if (got == 0) break;
      convert.Put(buffer, static_cast<int>(got));
      convert.Take(out->samples);
    }
    ov_clear(&file);
    convert.Flush();
    convert.Take(out->samples);
    return out;
  }
  SDL_AudioSpec wav;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &wav, &data, &length)) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, kMixChannels,
                        kMixRate) < 0) {
    SDL_FreeWAV(data);
    error = SDL_GetError();
    return nullptr;
  }
  std::vector<Uint8> work(static_cast<size_t>(length) *
                          static_cast<size_t>(std::max(cvt.len_mult, 1)));
  std::copy(data, data + length, work.begin());
  SDL_FreeWAV(data);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  const int bytes = cvt.needed ? cvt.len_cvt : cvt.len;
  const auto* s = reinterpret_cast<const int16_t*>(work.data());
  out->samples.assign(s, s + bytes / 2);
  return out;
}

// What one source plays, read by the sound thread under the device's lock.
struct Voice {
  // An effect: its decoded samples and the next frame.
  std::shared_ptr<const Decoded> clip;
  size_t at = 0;
  // A track: decoded from its file as it plays.
  OggVorbis_File file{};
  bool streaming = false;
  std::unique_ptr<Converter> convert;
  std::vector<int16_t> ready;  // converted, not yet mixed
  size_t ready_at = 0;
  double total_seconds = -1;
  uint64_t frames_played = 0;
  bool looping = false;
  bool finished = false;
  int volume = kFullVolume;

  ~Voice() {
    if (streaming) ov_clear(&file);
  }

  // Tops `ready` up with at least `frames` frames, unless the stream ends.
  void Fill(size_t frames) {
    char buffer[8192];
    int section = 0;
    while (!finished && (ready.size() - ready_at) / kMixChannels < frames) {
      const long got =
          ov_read(&file, buffer, sizeof buffer, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
      if (got == OV_HOLE) continue;
      if (got > 0) {
        if (ready_at > 0) {
          ready.erase(ready.begin(), ready.begin() + static_cast<std::ptrdiff_t>(ready_at));
          ready_at = 0;
        }
        convert->Put(buffer, static_cast<int>(got));
        convert->Take(ready);
        continue;
      }
      if (got == 0 && looping && ov_pcm_seek(&file, 0) == 0) {
        frames_played = 0;
        continue;
      }
      convert->Flush();
      convert->Take(ready);
      finished = true;
    }
  }

  // Adds up to `frames` frames into `mix`; false once nothing is left.
  bool MixInto(int32_t* mix, size_t frames) {
    if (streaming) {
      Fill(frames);
      const size_t have = std::min(frames, (ready.size() - ready_at) / kMixChannels);
      const int16_t* s = ready.data() + ready_at;
      for (size_t i = 0; i < have * kMixChannels; ++i) mix[i] += s[i] * volume / kFullVolume;
      ready_at += have * kMixChannels;
      frames_played += have;
      return !(finished && ready_at >= ready.size());
    }
    size_t done = 0;
    while (done < frames) {
      const size_t have = std::min(frames - done, clip->frames() - at);
      const int16_t* s = clip->samples.data() + at * kMixChannels;
      int32_t* d = mix + done * kMixChannels;
      for (size_t i = 0; i < have * kMixChannels; ++i) d[i] += s[i] * volume / kFullVolume;
      done += have;
      at += have;
      if (at < clip->frames()) continue;
      if (!looping || clip->frames() == 0) return false;
      at = 0;
    }
    return true;
  }
};

class MixerSource;

class MixerAudio final : public Audio {
 public:
  // The audio system must be started; the mixer stops it when it goes.
  MixerAudio(std::string data_dir, Log& log) : data_dir_(std::move(data_dir)), log_(log) {}
  ~MixerAudio() override {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }

  // Opens the device, paused until the first clip plays. No changes are allowed: SDL converts
  // to whatever the device wants.
  bool Open(std::string& error) {
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_S16SYS;
    want.channels = kMixChannels;
    want.samples = kMixBuffer;
    want.callback = &MixerAudio::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) error = std::string("cannot open the audio device: ") + SDL_GetError();
    return device_ != 0;
  }

  std::unique_ptr<AudioSource> CreateSource() override;

  void Start(Voice* voice) {
    SDL_LockAudioDevice(device_);
    if (std::find(playing_.begin(), playing_.end(), voice) == playing_.end())
      playing_.push_back(voice);
    SDL_UnlockAudioDevice(device_);
    SDL_PauseAudioDevice(device_, 0);
  }
  // After this the sound thread no longer reads the voice.
  void Halt(Voice* voice) {
    SDL_LockAudioDevice(device_);
    playing_.erase(std::remove(playing_.begin(), playing_.end(), voice), playing_.end());
    SDL_UnlockAudioDevice(device_);
  }
  // Runs `read` with the sound thread held.
  template <typename F>
  auto Locked(F read) const {
    SDL_LockAudioDevice(device_);
    auto result = read();
    SDL_UnlockAudioDevice(device_);
    return result;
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
  static bool Streams(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return !ec && size > kStreamAbove && IsOgg(path);
  }
  std::shared_ptr<const Decoded> Clip(const std::string& clip, const std::string& path) {
    auto it = clips_.find(clip);
    if (it != clips_.end()) return it->second;
    std::string error;
    std::shared_ptr<const Decoded> decoded = DecodeFile(path, error);
    if (!decoded) Report(clip, "cannot decode " + path + ": " + error);
    clips_[clip] = decoded;
    return decoded;
  }
  void Report(const std::string& clip, const std::string& why) {
    if (reported_.insert(clip).second) log_.Line("audio: clip " + clip + " plays silence: " + why);
  }

  static void Callback(void* self, Uint8* stream, int bytes) {
    static_cast<MixerAudio*>(self)->Mix(reinterpret_cast<int16_t*>(stream),
                                        static_cast<size_t>(bytes) / (2 * kMixChannels));
  }

 private:
  void Mix(int16_t* out, size_t frames) {
    mix_.assign(frames * kMixChannels, 0);
    for (size_t i = 0; i < playing_.size();) {
      Voice* v = playing_[i];
      if (v->MixInto(mix_.data(), frames)) {
        ++i;
      } else {
        v->finished = true;
        playing_.erase(playing_.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    for (size_t i = 0; i < mix_.size(); ++i)
      out[i] = static_cast<int16_t>(std::clamp<int32_t>(mix_[i], INT16_MIN, INT16_MAX));
  }

  std::string data_dir_;
  Log& log_;
  SDL_AudioDeviceID device_ = 0;
  std::map<std::string, std::shared_ptr<const Decoded>> clips_;
  std::set<std::string> reported_;
  std::vector<Voice*> playing_;  // the sound thread's
  std::vector<int32_t> mix_;     // the sound thread's scratch
};

class MixerSource final : public AudioSource {
 public:
  explicit MixerSource(MixerAudio& audio) : audio_(audio) {}
  ~MixerSource() override { Stop(); }

  void Play(const std::string& clip) override {
    Stop();
    clip_ = clip;
    const std::string path = audio_.FileOf(clip);
    if (path.empty()) {
      silent_ = true;
      return;
    }
    auto voice = std::make_unique<Voice>();
    voice->looping = looping;
    voice->volume = Volume();
    if (MixerAudio::Streams(path)) {
      if (ov_fopen(path.c_str(), &voice->file) == 0) {
        voice->streaming = true;
        const vorbis_info* info = ov_info(&voice->file, -1);
        voice->convert = std::make_unique<Converter>(info ? info->channels : 0,
                                                     info ? static_cast<int>(info->rate) : 0);
        voice->total_seconds = ov_time_total(&voice->file, -1);
        if (!info || !voice->convert->ok()) voice.reset();
      } else {
        voice.reset();
      }
      if (!voice) audio_.Report(clip, "cannot open " + path + " as an Ogg Vorbis stream");
    } else {
      voice->clip = audio_.Clip(clip, path);
      if (!voice->clip) voice.reset();
    }
    if (!voice) {
      silent_ = true;
      return;
    }
    voice_ = std::move(voice);
    audio_.Start(voice_.get());
  }

  void Stop() override {
    silent_ = false;
    if (!voice_) return;
    audio_.Halt(voice_.get());
    voice_.reset();
  }

  bool IsPlaying() const override {
    if (silent_) return true;
    return voice_ && audio_.Locked([this] { return !voice_->finished; });
  }

  double SecondsLeft() const override {
    if (!voice_ || !voice_->streaming || voice_->looping) return -1;
    return audio_.Locked([this]() -> double {
      if (voice_->finished || voice_->total_seconds <= 0) return -1;
      return std::max(
          0.0, voice_->total_seconds - static_cast<double>(voice_->frames_played) / kMixRate);
    });
  }

  void SetVolume(float volume) override {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_) audio_.Locked([this] { return voice_->volume = Volume(); });
  }
  float volume() const override { return volume_; }
  std::string clip() const override { return clip_; }

 private:
  int Volume() const { return static_cast<int>(std::lround(volume_ * kFullVolume)); }

  MixerAudio& audio_;
  std::string clip_;
  float volume_ = 1;
  bool silent_ = false;
  std::unique_ptr<Voice> voice_;
};

std::unique_ptr<AudioSource> MixerAudio::CreateSource() {
  return std::make_unique<MixerSource>(*this);
}

}  // namespace

std::unique_ptr<Audio> OpenMixerAudio(const std::string& data_dir, Log& log, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("cannot start the audio system: ") + SDL_GetError();
    return nullptr;
  }
  auto audio = std::make_unique<MixerAudio>(data_dir, log);
  if (!audio->Open(error)) return nullptr;
  return audio;
}

int MixRate() {
  return kMixRate;
}

double DecodedSeconds(const std::string& path, std::string& error) {
  if (MixerAudio::Streams(path)) {
    // Music streams: opened as the game opens it, its length read from the stream.
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
      error = "cannot open " + path + " as an Ogg Vorbis stream";
      return -1;
    }
    const double seconds = ov_time_total(&file, -1);
    ov_clear(&file);
    if (seconds <= 0) error = "no length in " + path;
    return seconds;
  }
  const std::shared_ptr<Decoded> clip = DecodeFile(path, error);
  if (!clip) {
    error = "cannot decode " + path + ": " + error;
    return -1;
  }
  return static_cast<double>(clip->frames()) / kMixRate;
}

}  // namespace platform::sdl
