// One end-of-turn-sized save (about 600 keys in one transaction) and a full read of them, on the
// SQLite file store.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/settings_store.h"

namespace {

// Returns exactly 600 distinct keys: 35 regions times 12 names make 420, the attitudes add 25, and
// the filler loop supplies the last 155, C_Extra445 to C_Extra599.
std::vector<std::string> TurnKeys() {
  std::vector<std::string> keys;
  for (int r = 0; r < 35; ++r) {
    for (const char* name : {"RegOwner", "RegGarrison", "Reg1Build", "Reg2Build", "Reg3Build", "RegArmy",
                             "RegArmyTroops", "RegTrulyOwner", "RegArmyOwner", "RegArmyMoved", "RegFlag",
                             "RegDistance"}) {
      keys.push_back(name + std::to_string(r));
    }
  }
  for (int i = 0; i < 5; ++i) {
    for (int c = 0; c < 5; ++c) keys.push_back(std::to_string(i) + "CD_Attitude" + std::to_string(c));
  }
  while (keys.size() < 600) keys.push_back("C_Extra" + std::to_string(keys.size()));
  return keys;
}

std::string StorePath() {
  return (std::filesystem::temp_directory_path() / "marchlands-store-bench.db").string();
}

void RemoveStore() {
  // SQLite can keep -wal and -shm files beside a database, so they go with it; removing a file
  // that does not exist is not an error.
  for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(StorePath() + s);
}

void BM_SaveTurn(benchmark::State& state) {
  RemoveStore();
  auto store = platform::OpenSqliteStore(StorePath(), [](const std::string&) {});
  const auto keys = TurnKeys();
  int32_t turn = 0;
  for (auto _ : state) {
    // Moving the turn on changes every integer from one save to the next: the key at index 1 gets
    // 2, then 3. The 200 string keys are written with the same text each time.
    ++turn;
    store->Begin();
    for (size_t i = 0; i < keys.size(); ++i) {
      if (i % 3 == 0) {
        store->SetString(keys[i], "YES");
      } else {
        store->SetInt(keys[i], turn + static_cast<int32_t>(i));
      }
    }
    if (!store->Commit()) state.SkipWithError("commit failed");
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_SaveTurn)->Unit(benchmark::kMillisecond);

void BM_OpenAndReadAll(benchmark::State& state) {
  RemoveStore();
  const auto keys = TurnKeys();
  {
    // This store lives only in the inner block, so it is closed before timing starts and each
    // timed pass opens the finished file itself.
    auto store = platform::OpenSqliteStore(StorePath(), [](const std::string&) {});
    store->Begin();
    for (const auto& k : keys) store->SetInt(k, 7);
    store->Commit();
  }
  for (auto _ : state) {
    auto store = platform::OpenSqliteStore(StorePath(), [](const std::string&) {});
    int64_t sum = 0;
    for (const auto& k : keys) sum += store->GetInt(k);
    // Using the sum keeps the compiler from dropping it as unused.
    benchmark::DoNotOptimize(sum);
  }
  RemoveStore();
}
BENCHMARK(BM_OpenAndReadAll)->Unit(benchmark::kMillisecond);

}  // namespace
