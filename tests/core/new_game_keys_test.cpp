// Starting a new game writes its keys all at once: a process killed in the middle leaves the old
// game whole, never a new campaign over the old game's turn, events or regions.
#include "core/new_game_keys.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <variant>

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

// Stops the process once the key it waits for is written, until it is killed.
class PausingStore final : public platform::SettingsStore {
 public:
  PausingStore(std::unique_ptr<platform::SettingsStore> inner, std::string at, int ready_fd)
      : inner_(std::move(inner)), at_(std::move(at)), ready_fd_(ready_fd) {}
  bool HasKey(std::string_view k) const override { return inner_->HasKey(k); }
  std::string GetString(std::string_view k) const override { return inner_->GetString(k); }
  int32_t GetInt(std::string_view k) const override { return inner_->GetInt(k); }
  bool SetString(std::string_view k, std::string_view v) override {
    return Written(k, inner_->SetString(k, v));
  }
  bool SetInt(std::string_view k, int32_t v) override { return Written(k, inner_->SetInt(k, v)); }
  bool Remove(std::string_view k) override { return inner_->Remove(k); }
  bool Begin() override { return inner_->Begin(); }
  bool Commit() override { return inner_->Commit(); }
  void Rollback() override { inner_->Rollback(); }
  void ForEach(const std::function<void(const std::string&, const platform::StoreValue&)>& fn)
      const override {
    inner_->ForEach(fn);
  }
  std::string LastError() const override { return inner_->LastError(); }

 private:
  bool Written(std::string_view k, bool ok) {
    if (k == at_) {
      char c = 'x';
      if (write(ready_fd_, &c, 1) == 1) pause();
    }
    return ok;
  }
  std::unique_ptr<platform::SettingsStore> inner_;
  std::string at_;
  int ready_fd_;
};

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
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      PausingStore store(platform::OpenSqliteStore(path, quiet), stop.name, ready[1]);
      std::string error;
      WriteNewGameKeys(store, kNewGame, error);
      _exit(4);  // never reached: killed inside the write
    }
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    ASSERT_TRUE(WIFSIGNALED(status));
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
