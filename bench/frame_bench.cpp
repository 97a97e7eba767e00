// One full frame of each campaign screen after start-up, drawn at 1920x1080 by the software
// renderer (the offscreen one; a window without a GPU draws the same way): a frame with nothing
// changed (the meshes kept from the last one) and a frame of the map being dragged (every
// region's mesh built anew at the new place). Each repetition is one frame; the median and p95
// are over the frames.
//
// The window's idle cost is measured outside this program: start `marchlands --new V --country 1`
// under Xvfb, wait for it to settle, and read utime + stime of /proc/<pid>/stat 10 seconds apart
// with no input.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "frontend/layout/map_view.h"
#include "platform/sdl/render.h"
#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

const char* kScenarios[] = {"V", "F1180", "R"};
constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kFrames = 60;

double P95(const std::vector<double>& frames) {
  std::vector<double> sorted = frames;
  std::sort(sorted.begin(), sorted.end());
  return sorted[std::min(sorted.size() - 1,
                         static_cast<size_t>(0.95 * static_cast<double>(sorted.size())))];
}

void BM_Frame(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  const bool dragged = state.range(1) != 0;
  CampaignHarness h(testing_support::RealData());
  h.NewGame(kScenarios[index], 1);
  h.store->SetString("Language", "EN");
  if (!h.Open(2 + index)) {
    state.SkipWithError(h.error.c_str());
    return;
  }
  platform::sdl::OffscreenRenderer renderer(testing_support::RealData());
  platform::sdl::Pixels pixels;
  std::string error;
  // The first frame loads the pictures, the glyphs and the triangulations.
  if (!renderer.Render(h.screen().scene(), kWidth, kHeight, pixels, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  float step = 6;
  for (auto _ : state) {
    if (dragged) {
      // Back and forth, so that the map never reaches an edge and stops.
      h.screen().map_view().PanBy({step, step / 2});
      step = -step;
    }
    renderer.Render(h.screen().scene(), kWidth, kHeight, pixels, error);
  }
  state.SetLabel(std::string(kScenarios[index]) + (dragged ? " dragged" : " still"));
}
BENCHMARK(BM_Frame)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Iterations(1)
    ->Repetitions(kFrames)
    ->ComputeStatistics("p95", P95)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
