// One end of turn on each real map with its waits run straight through on the virtual clock, one
// frontier pass over each map, one computer army's move, and one save and one load of the whole
// game.
#include <benchmark/benchmark.h>

#include <filesystem>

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

// Every country at war with every other: the frontier has fronts everywhere to spread from.
void WarOfAll(CampaignHarness& h) {
  for (int32_t a = 0; a < h.g().CountryCount(); ++a) {
    for (int32_t b = 0; b < h.g().CountryCount(); ++b) {
      h.country(a).C_Wars[b] = a == b ? "NO" : "YES";
      h.country(a).C_Alliances[b] = "NO";
    }
  }
}

void BM_FrontierPass(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  CampaignHarness h(testing_support::RealData());
  h.NewGame(kScenarios[index], 1);
  if (!h.Open(2 + index)) {
    state.SkipWithError(h.error.c_str());
    return;
  }
  WarOfAll(h);
  for (auto _ : state) h.g().RecheckEnemyDistanceForRegions();
  state.SetLabel(kScenarios[index]);
}
BENCHMARK(BM_FrontierPass)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Scotland's army in its region 23 of the Viking campaign, a step behind the front: the frontier
// refresh around it and its march to region 24; it is put back after each move.
void BM_ComputerArmyMove(benchmark::State& state) {
  CampaignHarness h(testing_support::RealData());
  h.NewGame("V", 1);
  if (!h.Open(2)) {
    state.SkipWithError(h.error.c_str());
    return;
  }
  WarOfAll(h);
  for (int i = 0; i < 10; ++i) h.g().RecheckEnemyDistanceForRegions();
  RegionScr& from = h.region(23);
  ui::Ref<ArmyScr> army = from.Army();
  if (!army || army->Arm_Owner != 3) {
    state.SkipWithError("no Scottish army in region 23");
    return;
  }
  // A trial move: the benchmark measures a march, not a battle.
  army->Arm_MovementCounts = 1;
  from.Thenext_MoveArmy();
  if (!army || army->InnedRegion.Get() != &h.region(24)) {
    state.SkipWithError("the army did not march to region 24");
    return;
  }
  army->RelocateTo(from);
  for (auto _ : state) {
    army->Arm_MovementCounts = 1;
    from.Thenext_MoveArmy();
    army->RelocateTo(from);
  }
}
BENCHMARK(BM_ComputerArmyMove)->Unit(benchmark::kMicrosecond);

// A new historical game of France as Champagne, opened; false (and the benchmark skipped) if not.
bool OpenFrance(CampaignHarness& h, benchmark::State& state) {
  h.NewGame("F1180", 1);
  if (h.Open(3)) return true;
  state.SkipWithError(h.error.c_str());
  return false;
}

void BM_SaveGame(benchmark::State& state) {
  CampaignHarness h(testing_support::RealData());
  if (!OpenFrance(h, state)) return;
  for (auto _ : state) h.g().Data_Save();
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

// The same save on the SQLite file the game keeps: between two ends of turn most rows keep their
// value, and the store writes only those that changed.
void BM_SaveGameOnFile(benchmark::State& state) {
  const std::string path =
      (std::filesystem::temp_directory_path() / "marchlands-turn-bench.db").string();
  for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(path + s);
  {
    CampaignHarness h(testing_support::RealData(),
                      platform::OpenSqliteStore(path, [](const std::string&) {}));
    if (!OpenFrance(h, state)) return;
    for (auto _ : state) h.g().Data_Save();
  }
  for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(path + s);
}
BENCHMARK(BM_SaveGameOnFile)->Unit(benchmark::kMicrosecond);

void BM_LoadGame(benchmark::State& state) {
  CampaignHarness h(testing_support::RealData());
  if (!OpenFrance(h, state)) return;
  h.g().Data_Save();
  for (auto _ : state) {
    if (!h.Open(3)) state.SkipWithError(h.error.c_str());
  }
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

}  // namespace
