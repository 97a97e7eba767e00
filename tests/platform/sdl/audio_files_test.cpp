// The committed music and effects: every clip the game names has its file, each file decodes as
// the game decodes it at the rate the mixer runs at (a clip of another rate is resampled on the
// processor for as long as it plays), and the lengths are what their use asks for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "frontend/sound_kind.h"
#include "platform/sdl/mixer_audio.h"

namespace {

namespace fs = std::filesystem;

// The sample rate in an Ogg Vorbis file's identification header, or 0.
int VorbisRate(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string head(256, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  const size_t at = head.find("\x01vorbis");
  if (at == std::string::npos || at + 16 > head.size()) return 0;
  int rate = 0;
  for (int k = 3; k >= 0; --k) rate = rate << 8 | static_cast<unsigned char>(head[at + 12 + k]);
  return rate;
}

TEST(AudioFilesTest, EveryNamedClipIsCommittedAndDecodes) {
  const fs::path data = MARCHLANDS_SOURCE_DATA;
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  platform::Log log;
  std::string error;
  auto audio = platform::sdl::OpenMixerAudio(data.string(), log, error);
  if (!audio) GTEST_SKIP() << "no audio device here: " << error;
  const int mix_rate = platform::sdl::MixRate();

  struct Expect {
    std::string clip;
    double shortest, longest;
  };
  std::vector<Expect> expected = {{kMenuTrack, 60, 240}};
  for (const std::string& track : CampaignTracks()) expected.push_back({track, 120, 240});
  for (const SoundClip& c : SoundClips()) expected.push_back({c.clip, 0.1, 9});
  std::set<std::string> named;
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.clip);
    named.insert(e.clip + ".ogg");
    const fs::path file = data / "audio" / (e.clip + ".ogg");
    ASSERT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(VorbisRate(file), mix_rate);
    const double seconds = platform::sdl::DecodedSeconds(file.string(), error);
    ASSERT_GT(seconds, 0) << error;
    EXPECT_GE(seconds, e.shortest);
    EXPECT_LE(seconds, e.longest);
  }
  // Nothing committed that the game never plays.
  for (const auto& entry : fs::directory_iterator(data / "audio")) {
    if (entry.path().extension() != ".ogg") continue;
    EXPECT_TRUE(named.count(entry.path().filename())) << entry.path();
  }
  EXPECT_TRUE(fs::is_regular_file(data / "audio" / "LICENSE.txt"));
}

}  // namespace
