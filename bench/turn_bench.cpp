// One end of turn on each real map with its waits run straight through on the virtual clock, and
// one save and one load of the whole game.
#include <benchmark/benchmark.h>

#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

const char* kScenarios[] = {"V", "F1180", "R"};

void BM_EndOfTurn(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  CampaignHarness h(testing_support::RealData());
  h.NewGame(kScenarios[index], 1);
  if (!h.Open(2 + index)) {
    state.SkipWithError(h.error.c_str());
    return;
  }
  for (auto _ : state) {
    h.screen().RunOperation("TheNext_Act");
    if (!h.app->Settle(600, h.error)) state.SkipWithError(h.error.c_str());
  }
  state.SetLabel(kScenarios[index]);
}
BENCHMARK(BM_EndOfTurn)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_SaveGame(benchmark::State& state) {
  CampaignHarness h(testing_support::RealData());
  h.NewGame("F1180", 1);
  if (!h.Open(3)) {
    state.SkipWithError(h.error.c_str());
    return;
  }
  for (auto _ : state) h.g().Data_Save();
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

void BM_LoadGame(benchmark::State& state) {
  CampaignHarness h(testing_support::RealData());
  h.NewGame("F1180", 1);
  if (!h.Open(3)) {
    state.SkipWithError(h.error.c_str());
    return;
  }
  h.g().Data_Save();
  for (auto _ : state) {
    if (!h.Open(3)) state.SkipWithError(h.error.c_str());
  }
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

}  // namespace
