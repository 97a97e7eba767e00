// What the window does each time it wakes while the player does nothing, on each campaign screen
// after start-up: its routines moved on by the idle wake's tenth of a second (the map's and the
// bar's polls catching up, the music's check), the scene fitted to a 1920x1080 window and its
// fingerprint taken to see whether anything must be drawn. Ten of these make a second of idling;
// the whole process, music and window system included, is measured by bench/idle_bench.
#include <benchmark/benchmark.h>

#include "platform/sdl/drawn_state.h"
#include "platform/sdl/render.h"
#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

const char* kScenarios[] = {"V", "F1180", "R"};
constexpr double kIdleWake = 0.1;

void BM_IdleWake(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  CampaignHarness h(testing_support::RealData());
  h.NewGame(kScenarios[index], 1);
  if (!h.Open(2 + index)) {
    state.SkipWithError(h.error.c_str());
    return;
  }
  ui::Scene& scene = h.screen().scene();
  uint64_t drawn = 0;
  int redraws = 0;
  for (auto _ : state) {
    if (!h.app->Advance(kIdleWake, h.error)) state.SkipWithError(h.error.c_str());
    platform::sdl::FitSceneToOutput(scene, 1920, 1080);
    h.screen().Arrange();
    const uint64_t look = platform::sdl::DrawnState(scene);
    if (look != drawn) ++redraws;
    drawn = look;
    benchmark::DoNotOptimize(drawn);
  }
  // Frames an idle screen would draw: none after the first, or something animates.
  state.counters["redraws"] = redraws;
  state.SetLabel(kScenarios[index]);
}
BENCHMARK(BM_IdleWake)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
