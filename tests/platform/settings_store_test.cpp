#include "platform/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "marchlands-store-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
  }
  ~TempDir() { fs::remove_all(path_); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::unique_ptr<platform::SettingsStore> Open(const std::string& path, std::vector<std::string>* reports = nullptr) {
  return platform::OpenSqliteStore(path, [reports](const std::string& m) {
    if (reports) reports->push_back(m);
  });
}

// Both implementations keep the same contract.
class StoreContractTest : public ::testing::TestWithParam<bool> {
 protected:
  std::unique_ptr<platform::SettingsStore> Make() {
    return GetParam() ? Open(dir_.File("settings.db")) : platform::MakeMemoryStore();
  }
  TempDir dir_;
};

TEST_P(StoreContractTest, DefaultsTypesAndRollback) {
  auto store = Make();
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->HasKey("Music"));
  EXPECT_EQ(store->GetString("Music"), "");
  EXPECT_EQ(store->GetInt("PlayerID"), 0);

  ASSERT_TRUE(store->SetString("Key", "ON"));
  EXPECT_EQ(store->GetInt("Key"), 0);  // a string is not an int
  ASSERT_TRUE(store->SetInt("Key", -17));
  EXPECT_TRUE(store->HasKey("Key"));
  EXPECT_EQ(store->GetInt("Key"), -17);
  EXPECT_EQ(store->GetString("Key"), "");  // the type is the type last written
  ASSERT_TRUE(store->SetString("Quote", "it's '; DROP TABLE settings; --"));
  EXPECT_EQ(store->GetString("Quote"), "it's '; DROP TABLE settings; --");
  ASSERT_TRUE(store->SetString("Cyrillic", "Королевство"));
  EXPECT_EQ(store->GetString("Cyrillic"), "Королевство");

  ASSERT_TRUE(store->Begin());
  store->SetInt("Key", 5);
  store->SetString("New", "x");
  store->Rollback();
  EXPECT_EQ(store->GetInt("Key"), -17);
  EXPECT_FALSE(store->HasKey("New"));

  ASSERT_TRUE(store->Begin());
  store->SetInt("Key", 6);
  ASSERT_TRUE(store->Commit());
  EXPECT_EQ(store->GetInt("Key"), 6);

  std::vector<std::string> keys;
  store->ForEach([&keys](const std::string& k, const platform::StoreValue&) { keys.push_back(k); });
  EXPECT_EQ(keys, (std::vector<std::string>{"Cyrillic", "Key", "Quote"}));
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreContractTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST(SqliteStoreTest, ValuesSurviveReopening) {
  TempDir dir;
  const std::string path = dir.File("settings.db");
  {
    auto store = Open(path);
    store->SetString("ScenarioID", "F1180");
    store->SetInt("C_Gold3", 2147483647);
    store->SetInt("1CD_Attitude-1", -100);
  }
  auto store = Open(path);
  EXPECT_EQ(store->GetString("ScenarioID"), "F1180");
  EXPECT_EQ(store->GetInt("C_Gold3"), 2147483647);
  EXPECT_EQ(store->GetInt("1CD_Attitude-1"), -100);
}

TEST(SqliteStoreTest, ProcessKilledInsideTransactionKeepsThePreviousValues) {
  TempDir dir;
  const std::string path = dir.File("settings.db");
  {
    auto store = Open(path);
    for (int i = 0; i < 600; ++i) store->SetInt("K" + std::to_string(i), i);
  }
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = Open(path);
    store->Begin();
    for (int i = 0; i < 600; ++i) store->SetInt("K" + std::to_string(i), -i - 1);
    store->SetString("Half", "written");
    char c = 'x';
    if (write(ready[1], &c, 1) != 1) _exit(3);
    pause();  // killed here, before Commit
    _exit(0);
  }
  char c;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  close(ready[0]);
  close(ready[1]);

  auto store = Open(path);
  ASSERT_TRUE(store);
  for (int i = 0; i < 600; ++i) ASSERT_EQ(store->GetInt("K" + std::to_string(i)), i) << i;
  EXPECT_FALSE(store->HasKey("Half"));
  // And the store still takes a whole new turn.
  ASSERT_TRUE(store->Begin());
  store->SetInt("K0", 42);
  ASSERT_TRUE(store->Commit());
  EXPECT_EQ(Open(path)->GetInt("K0"), 42);
}

TEST(SqliteStoreTest, DamagedFileIsSetAsideAndReported) {
  TempDir dir;
  const std::string path = dir.File("settings.db");
  {
    std::ofstream junk(path, std::ios::binary);
    junk << std::string(4096, '\x7f') << "this is not a settings store";
  }
  std::vector<std::string> reports;
  auto store = Open(path, &reports);
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->HasKey("ScenarioID"));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("moved to"), std::string::npos) << reports[0];

  std::vector<fs::path> aside;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    if (entry.path().filename().string().rfind("settings.db.damaged-", 0) == 0) aside.push_back(entry.path());
  }
  ASSERT_EQ(aside.size(), 1u);
  std::ifstream kept(aside[0], std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_NE(content.find("this is not a settings store"), std::string::npos);  // nothing lost
  EXPECT_TRUE(store->SetString("Language", "RU"));
}

TEST(SqliteStoreTest, FailedWriteIsReportedAndNotTakenAsSaved) {
  TempDir dir;
  const std::string path = dir.File("settings.db");
  auto store = Open(path);
  ASSERT_TRUE(store->SetInt("Gold", 1));
  auto other = Open(path);
  ASSERT_TRUE(other->Begin());  // holds the write lock
  EXPECT_FALSE(store->SetInt("Gold", 2));
  EXPECT_NE(store->LastError(), "");
  EXPECT_EQ(store->GetInt("Gold"), 1);
  other->Rollback();
  EXPECT_TRUE(store->SetInt("Gold", 3));
  EXPECT_EQ(store->LastError(), "");
}

}  // namespace
