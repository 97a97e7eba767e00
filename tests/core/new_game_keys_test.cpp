// Starting a new game writes its keys all at once: a process killed in the middle leaves the old
// game whole, never a new campaign over the old game's turn, events or regions.
#include "core/new_game_keys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

#include "support/store_wrappers.h"

namespace {

using Value = std::variant<std::string, int32_t>;

struct Key {
  const char* name;
  Value old_game, new_game;
};

// An old game of R, then a new game of V as country 2 with a plain start.
const Key kKeys[] = {
    {"ScenarioID", std::string("R"), std::string("V")},
    {"ScenarioOffOn", std::string("ON"), std::string("OFF")},
    {"PlayerID", 4, 2},
    {"SaveAfterTurn", std::string("YES"), std::string("NO")},
    {"CurrentingTurn", 9, 1},
    {"AdAllowed", std::string("NO"), std::string("YES")},
    {"StopBake", std::string("YES"), std::string("NO")},
    {"StopMine", std::string("YES"), std::string("NO")},
    {"StopCamp", std::string("YES"), std::string("NO")},
    {"EvesCount", 3, 0},
};
const NewGameKeys kNewGame{"V", "OFF", 2};

Value Read(const platform::SettingsStore& s, const Key& k) {
  if (std::holds_alternative<int32_t>(k.old_game)) return s.GetInt(k.name);
  return s.GetString(k.name);
}

TEST(NewGameKeysTest, AProcessKilledWhileWritingKeepsTheOldGameWhole) {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / ("marchlands-newgame-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  auto quiet = [](const std::string&) {};
  for (const Key& stop : kKeys) {
    SCOPED_TRACE(stop.name);
    const std::string path = (dir / (std::string(stop.name) + ".db")).string();
    {
      auto store = platform::OpenSqliteStore(path, quiet);
      for (const Key& k : kKeys) {
        if (auto* s = std::get_if<std::string>(&k.old_game))
          store->SetString(k.name, *s);
        else
          store->SetInt(k.name, std::get<int32_t>(k.old_game));
      }
    }
    ASSERT_TRUE(testing_support::KillWhenPaused([&](int ready_fd) {
      testing_support::PausingStore store(platform::OpenSqliteStore(path, quiet), stop.name,
                                          ready_fd);
      std::string error;
      WriteNewGameKeys(store, kNewGame, error);
    }));
    auto after = platform::OpenSqliteStore(path, quiet);
    for (const Key& k : kKeys) EXPECT_EQ(Read(*after, k), k.old_game) << k.name;
  }
  fs::remove_all(dir);
}

TEST(NewGameKeysTest, AFinishedWriteHoldsTheWholeNewGame) {
  auto store = platform::MakeMemoryStore();
  for (const Key& k : kKeys) store->SetString(k.name, "old");
  std::string error;
  ASSERT_TRUE(WriteNewGameKeys(*store, kNewGame, error)) << error;
  for (const Key& k : kKeys) EXPECT_EQ(Read(*store, k), k.new_game) << k.name;
}

}  // namespace
