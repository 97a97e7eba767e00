// The driver's `screenshot` of each campaign screen after start-up at 1920x1080: drawing the
// frame offscreen and writing the PNG, as `WriteScreenshot` does. "first" is the first screenshot
// of a process (pictures, fonts and glyphs loaded on the way); "next" is every one after it, the
// cost a script taking many screenshots pays: "same" of an unchanged screen, "panned" after the
// map moved by a fifth of the screen (most of the frame drawn again). Each repetition is one
// screenshot.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/screenshot.h"
#include "layout/map_view.h"
#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

const char* kScenarios[] = {"V", "F1180", "R"};
constexpr int kWidth = 1920, kHeight = 1080;

void BM_Screenshot(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  const bool first = state.range(1) == 0, panned = state.range(1) == 2;
  CampaignHarness h(testing_support::RealData());
  h.NewGame(kScenarios[index], 1);
  h.store->SetString("Language", "EN");
  if (!h.Open(2 + index)) {
    state.SkipWithError(h.error.c_str());
    return;
  }
  const std::string path =
      (std::filesystem::temp_directory_path() / "marchlands-screenshot-bench.png").string();
  std::string error;
  if (!first && !app::WriteScreenshot(h.screen(), path, kWidth, kHeight, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  float step = 200;
  for (auto _ : state) {
    if (panned) {
      state.PauseTiming();
      h.screen().map_view().PanBy({step, step / 2});
      step = -step;
      state.ResumeTiming();
    }
    if (!app::WriteScreenshot(h.screen(), path, kWidth, kHeight, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  std::filesystem::remove(path);
  state.SetLabel(std::string(kScenarios[index]) + (first    ? " first"
                                                   : panned ? " next, panned"
                                                            : " next, same"));
}
// Registered first, so that it is the process's first screenshot.
BENCHMARK(BM_Screenshot)
    ->Args({0, 0})
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Screenshot)
    ->ArgsProduct({{0, 1, 2}, {1, 2}})
    ->Iterations(1)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
