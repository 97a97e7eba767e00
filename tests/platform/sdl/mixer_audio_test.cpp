#include "platform/sdl/mixer_audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// A second of silence as 16-bit mono PCM: long enough to be still playing when checked.
void WriteWav(const std::filesystem::path& path) {
  // One second at 22050 samples of two bytes gives 44100 bytes of data.
  const uint32_t rate = 22050, samples = rate, bytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The 36 counts what follows this field before the samples: 4 for WAVE, 24 for the format chunk,
  // 8 for the data header.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  const std::string zeros(bytes, '\0');
  out.write(zeros.data(), bytes);
}

TEST(MixerAudioTest, PlaysClipsAndMissingOnesAsSilenceReportedOnce) {
  namespace fs = std::filesystem;
  const fs::path data =
      fs::temp_directory_path() / ("marchlands-audio-" + std::to_string(::getpid()));
  fs::create_directories(data / "audio");
  WriteWav(data / "audio" / "click.wav");
  // A test makes no sound, whoever runs it.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  platform::Log log;
  std::string error;
  std::unique_ptr<platform::Audio> audio = platform::sdl::OpenMixerAudio(data.string(), log, error);
  if (!audio) GTEST_SKIP() << "no audio device here: " << error;
  {
    auto effect = audio->CreateSource();
    auto music = audio->CreateSource();
    effect->Play("click");
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(effect->clip(), "click");
    effect->Stop();
    EXPECT_FALSE(effect->IsPlaying());

    music->Play("no_such_track");
    EXPECT_TRUE(music->IsPlaying());  // silence, until told to stop
    music->Play("no_such_track");
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
    music->SetVolume(1.5f);
    EXPECT_EQ(music->volume(), 1.0f);
  }
  // Decoded into the mixer's format: a second at 22.05 kHz mono is a second at the mixer's rate.
  const double seconds =
      platform::sdl::DecodedSeconds((data / "audio" / "click.wav").string(), error);
  EXPECT_NEAR(seconds, 1.0, 0.01) << error;
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("no_such_track"), std::string::npos);
  audio.reset();
  fs::remove_all(data);
}

}  // namespace
