// Autoplay as the balance runs play it: new games of each campaign in which the player only ends
// turns, up to 100 turns or a winner, start-up included; the figure is turns a second over whole
// games. Each repetition plays the same four seeds.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "app/autoplay.h"
#include "support/campaign_harness.h"

namespace {

const char* kScenarios[] = {"V", "F1180", "R"};
constexpr uint64_t kSeeds = 4;

void BM_Autoplay(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  int64_t turns = 0;
  for (auto _ : state) {
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
      app::AutoplayOptions options;
      options.scenario = kScenarios[index];
      options.turns = 100;
      options.seed = seed;
      options.data_dir = testing_support::RealData();
      std::ostringstream out, err;
      if (app::RunAutoplay(options, out, err) != 0) {
        state.SkipWithError(err.str().c_str());
        return;
      }
      // One line per turn played, then the summary.
      std::istringstream lines(out.str());
      for (std::string line; std::getline(lines, line);) turns += line.rfind("turn ", 0) == 0;
    }
  }
  state.counters["turns/s"] =
      benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
  state.SetLabel(kScenarios[index]);
}
BENCHMARK(BM_Autoplay)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
