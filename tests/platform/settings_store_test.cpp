/*
 * Checks the key-value settings store, both the SQLite one and the one in memory. A parameterised
 * test holds the two to the same contract for defaults, value types and transactions. The
 * remaining tests are about the SQLite file: what survives a reopening, a killed process or a lock
 * held elsewhere, and which files are set aside, refused or only read. They work in a temporary
 * folder of their own, and often step around the store with plain SQLite, raw bytes or a child
 * process to set up a state or to look at the result. A store holds its file while open, so a test
 * must close it before opening the same path again.
 */
#include "platform/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Owns a fresh folder and deletes it with all its contents at the end of the scope. Declare it
// before any store opened in it, so that the store closes first.
class TempDir {
 public:
  TempDir() {
    // mkdtemp replaces the X's in place, so it needs a writable string. The folder it makes is
    // open to its owner alone, which matters to the tests that change user.
    std::string tmpl = (fs::temp_directory_path() / "marchlands-store-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
  }
  ~TempDir() { fs::remove_all(path_); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Returns null when the store is refused. The callback holds the bare pointer to reports, so the
// vector has to live as long as the callback may be used; without one, messages are dropped.
std::unique_ptr<platform::SettingsStore> Open(const std::string& path,
                                              std::vector<std::string>* reports = nullptr) {
  return platform::OpenSqliteStore(path, [reports](const std::string& m) {
    if (reports) reports->push_back(m);
  });
}

// Both implementations keep the same contract.
class StoreContractTest : public ::testing::TestWithParam<bool> {
 protected:
  // The parameter picks the implementation: true for SQLite, false for memory.
  std::unique_ptr<platform::SettingsStore> Make() {
    return GetParam() ? Open(dir_.File("settings.db")) : platform::MakeMemoryStore();
  }
  // A member of the fixture, so it outlives the store that a test body keeps in a local variable.
  TempDir dir_;
};

TEST_P(StoreContractTest, DefaultsTypesAndRollback) {
  auto store = Make();
  ASSERT_TRUE(store);
  // Reading a key that was never written is no error: it yields an empty string or 0, and only
  // HasKey tells that apart from a stored empty value.
  EXPECT_FALSE(store->HasKey("Music"));
  EXPECT_EQ(store->GetString("Music"), "");
  EXPECT_EQ(store->GetInt("PlayerID"), 0);

  ASSERT_TRUE(store->SetString("Key", "ON"));
  EXPECT_EQ(store->GetInt("Key"), 0);  // a string is not an int
  ASSERT_TRUE(store->SetInt("Key", -17));
  EXPECT_TRUE(store->HasKey("Key"));
  EXPECT_EQ(store->GetInt("Key"), -17);
  EXPECT_EQ(store->GetString("Key"), "");  // the type is the type last written
  // The quote and the semicolons must come back unchanged, so the text has to reach the database
  // as a value and not as a part of the statement.
  ASSERT_TRUE(store->SetString("Quote", "it's '; DROP TABLE settings; --"));
  EXPECT_EQ(store->GetString("Quote"), "it's '; DROP TABLE settings; --");
  ASSERT_TRUE(store->SetString("Cyrillic", "Королевство"));
  EXPECT_EQ(store->GetString("Cyrillic"), "Королевство");

  // Rolling back has two things to undo here: a changed value, which returns to -17, and a new
  // key, which must be gone and not merely empty.
  ASSERT_TRUE(store->Begin());
  store->SetInt("Key", 5);
  store->SetString("New", "x");
  store->Rollback();
  EXPECT_EQ(store->GetInt("Key"), -17);
  EXPECT_FALSE(store->HasKey("New"));

  // Written twice, given another type, removed: a rollback still gives back what was there.
  ASSERT_TRUE(store->Begin());
  // Key changes twice within the transaction. The rollback must restore -17, the value from before
  // Begin, and not the 5 in between.
  store->SetInt("Key", 5);
  store->SetString("Key", "YES");
  store->Remove("Quote");
  store->SetString("Quote", "again");
  store->Remove("Cyrillic");
  store->Rollback();
  EXPECT_EQ(store->GetInt("Key"), -17);
  EXPECT_EQ(store->GetString("Quote"), "it's '; DROP TABLE settings; --");
  EXPECT_EQ(store->GetString("Cyrillic"), "Королевство");

  ASSERT_TRUE(store->Begin());
  store->SetInt("Key", 6);
  ASSERT_TRUE(store->Commit());
  EXPECT_EQ(store->GetInt("Key"), 6);

  std::vector<std::string> keys;
  // The comparison depends on order, so both stores must hand out their keys sorted. New is absent
  // because its transaction was rolled back.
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
    // The largest 32-bit value, to show that it passes through the file unharmed.
    store->SetInt("C_Gold3", 2147483647);
    store->SetInt("1CD_Attitude-1", -100);
  }
  auto store = Open(path);
  EXPECT_EQ(store->GetString("ScenarioID"), "F1180");
  EXPECT_EQ(store->GetInt("C_Gold3"), 2147483647);
  EXPECT_EQ(store->GetInt("1CD_Attitude-1"), -100);
}

// A save rewrites every key while few of them changed: a value written again as it stands adds
// nothing to the file (its log stays empty), while a changed value, or the same digits as another
// type, is written and read back as written.
TEST(SqliteStoreTest, OnlyChangedValuesReachTheFile) {
  TempDir dir;
  const std::string path = dir.File("settings.db");
  // The size of SQLite's write-ahead log, where commits are appended until they are moved into the
  // database file. A log that does not exist counts as 0; file_size reports it through the error
  // code instead of throwing.
  const auto log_size = [&] {
    std::error_code ignored;
    const auto size = fs::file_size(path + "-wal", ignored);
    return ignored ? 0 : size;
  };
  {
    auto store = Open(path);
    ASSERT_TRUE(store->Begin());
    store->SetInt("C_Gold0", 415);
    store->SetString("RegOwner3", "2");
    ASSERT_TRUE(store->Commit());
    // Flush empties the log, so whatever is found in it later comes from the transactions that
    // follow.
    ASSERT_TRUE(store->Flush());
    ASSERT_EQ(log_size(), 0u);

    ASSERT_TRUE(store->Begin());
    // A skipped write still reports success, since the store holds the value asked for.
    EXPECT_TRUE(store->SetInt("C_Gold0", 415));
    EXPECT_TRUE(store->SetString("RegOwner3", "2"));
    ASSERT_TRUE(store->Commit());
    EXPECT_EQ(log_size(), 0u);

    ASSERT_TRUE(store->Begin());
    // The string "2" becomes the number 2. The digits are the same, but the type is not, so this
    // has to count as a change.
    EXPECT_TRUE(store->SetInt("RegOwner3", 2));
    EXPECT_TRUE(store->SetInt("C_Gold0", 416));
    ASSERT_TRUE(store->Commit());
    EXPECT_GT(log_size(), 0u);
  }
  auto store = Open(path);
  EXPECT_EQ(store->GetInt("C_Gold0"), 416);
  EXPECT_EQ(store->GetInt("RegOwner3"), 2);
  EXPECT_EQ(store->GetString("RegOwner3"), "");
}

TEST(SqliteStoreTest, ProcessKilledInsideTransactionKeepsThePreviousValues) {
  TempDir dir;
  const std::string path = dir.File("settings.db");
  {
    auto store = Open(path);
    // Written without Begin, so each value is saved by itself. The scope closes the store before
    // the fork: the child could not open a held store, and a SQLite connection must not be carried
    // across a fork.
    for (int i = 0; i < 600; ++i) store->SetInt("K" + std::to_string(i), i);
  }
  // The child sends one byte through this pipe when its writes are done, so the parent does not
  // kill it too early.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = Open(path);
    store->Begin();
    // The new value differs from the old one for every i: K0 goes from 0 to -1, K1 from 1 to -2.
    // With plain -i, K0 would stay 0 and a leaked write to it would go unseen.
    for (int i = 0; i < 600; ++i) store->SetInt("K" + std::to_string(i), -i - 1);
    store->SetString("Half", "written");
    char c = 'x';
    // The child leaves by _exit, which runs no destructors: it must neither delete the folder that
    // the parent still uses nor go on into the test runner.
    if (write(ready[1], &c, 1) != 1) _exit(3);
    pause();  // killed here, before Commit
    _exit(0);
  }
  char c;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // Confirms that the signal ended the child; had it exited by itself, the interrupted transaction
  // would not have been tested.
  ASSERT_TRUE(WIFSIGNALED(status));
  close(ready[0]);
  close(ready[1]);

  auto store = Open(path);
  ASSERT_TRUE(store);
  // One new value among the old ones would mean that a part of the transaction had been kept.
  for (int i = 0; i < 600; ++i) ASSERT_EQ(store->GetInt("K" + std::to_string(i)), i) << i;
  EXPECT_FALSE(store->HasKey("Half"));
  // And the store still takes a whole new turn.
  ASSERT_TRUE(store->Begin());
  store->SetInt("K0", 42);
  ASSERT_TRUE(store->Commit());
  // Closes the store, so that the next line reads 42 from the file through a new opening.
  store.reset();
  EXPECT_EQ(Open(path)->GetInt("K0"), 42);
}

// Going to the background: after Flush the database file alone holds every committed write (a
// copy of it without its write-ahead log reads them all); an open transaction is left alone and
// still commits.
TEST(SqliteStoreTest, FlushLeavesEveryCommittedWriteInTheFileAlone) {
  TempDir dir;
  const std::string path = dir.File("settings.db");
  auto store = Open(path);
  ASSERT_TRUE(store);
  ASSERT_TRUE(store->Begin());
  ASSERT_TRUE(store->SetString("ScenarioID", "R"));
  ASSERT_TRUE(store->SetInt("CurrentingTurn", 7));
  ASSERT_TRUE(store->Commit());
  ASSERT_TRUE(store->Begin());
  ASSERT_TRUE(store->SetInt("CurrentingTurn", 8));
  // Flush cannot finish while a transaction is open, and says so by returning false. The
  // transaction must still be able to commit after that.
  EXPECT_FALSE(store->Flush());
  ASSERT_TRUE(store->Commit());
  ASSERT_TRUE(store->Flush()) << store->LastError();
  EXPECT_TRUE(!fs::exists(path + "-wal") || fs::file_size(path + "-wal") == 0);
  const std::string copy = dir.File("copy.db");
  // Only the database file is copied, without the log beside it. The copy has another name, so it
  // can be opened while the original is still held.
  fs::copy_file(path, copy);
  auto reread = Open(copy);
  ASSERT_TRUE(reread);
  EXPECT_EQ(reread->GetString("ScenarioID"), "R");
  EXPECT_EQ(reread->GetInt("CurrentingTurn"), 8);
  // The memory store has no file to bring up to date, so its Flush simply succeeds.
  EXPECT_TRUE(platform::MakeMemoryStore()->Flush());
}

TEST(SqliteStoreTest, DamagedFileIsSetAsideAndReported) {
  TempDir dir;
  const std::string path = dir.File("settings.db");
  {
    std::ofstream junk(path, std::ios::binary);
    // A SQLite file begins with a fixed header text, which this filler does not have. The sentence
    // at the end serves to recognise the file once it has been moved.
    junk << std::string(4096, '\x7f') << "this is not a settings store";
  }
  std::vector<std::string> reports;
  auto store = Open(path, &reports);
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->HasKey("ScenarioID"));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("moved to"), std::string::npos) << reports[0];
  // The new store carries the note the menu tells the player from.
  EXPECT_NE(store->GetString("DamagedSave").find("moved to " + path + ".damaged-"),
            std::string::npos);

  std::vector<fs::path> aside;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    // rfind with position 0 tests whether the name starts with the prefix; the rest of the name
    // varies.
    if (entry.path().filename().string().rfind("settings.db.damaged-", 0) == 0)
      aside.push_back(entry.path());
  }
  ASSERT_EQ(aside.size(), 1u);
  std::ifstream kept(aside[0], std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_NE(content.find("this is not a settings store"), std::string::npos);  // nothing lost
  // The store opened in place of the damaged one must take writes, not just open.
  EXPECT_TRUE(store->SetString("Language", "RU"));
}

TEST(SqliteStoreTest, FailedWriteIsReportedAndNotTakenAsSaved) {
  TempDir dir;
  const std::string path = dir.File("settings.db");
  auto store = Open(path);
  ASSERT_TRUE(store->SetInt("Gold", 1));
  // Another program holding SQLite's write lock on the file.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // Takes the write lock without writing anything. The store's hold on the file turns away a
  // second Open, but not a plain SQLite connection such as this one.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_FALSE(store->SetInt("Gold", 2));
  EXPECT_NE(store->LastError(), "");
  // The refused 2 must not show up in reads either: the store goes on giving the last value that
  // was saved.
  EXPECT_EQ(store->GetInt("Gold"), 1);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store->SetInt("Gold", 3));
  // A write that succeeds clears the error left by the failed one, so LastError speaks of the
  // latest attempt.
  EXPECT_EQ(store->LastError(), "");
}

TEST(SqliteStoreTest, ASecondOpeningOfAHeldStoreIsRefusedUntilTheFirstCloses) {
  TempDir dir;
  const std::string path = dir.File("settings.db");
  auto first = Open(path);
  ASSERT_TRUE(first);
  ASSERT_TRUE(first->SetInt("CurrentingTurn", 7));
  std::vector<std::string> reports;
  // The refusal has to be a null store with one report, and the lines below check that the first
  // store still reads and writes as before.
  EXPECT_EQ(Open(path, &reports), nullptr);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], "the settings store " + path +
                            " is in use by another copy of the game; it was left as it is, and "
                            "this copy did not open it: close the other one, or give another "
                            "store path");
  EXPECT_EQ(first->GetInt("CurrentingTurn"), 7);
  EXPECT_TRUE(first->SetInt("CurrentingTurn", 8));  // the holder plays on
  // Closing the first store gives up its hold, and the value 8 written after the refusal must be
  // there for the next one.
  first.reset();
  auto second = Open(path);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->GetInt("CurrentingTurn"), 8);
}

TEST(SqliteStoreTest, APathThatIsNoFileIsRefusedAtOnceAndLeftAsItIs) {
  TempDir dir;
  const std::string folder = dir.File("folder"), pipe_path = dir.File("pipe");
  fs::create_directory(folder);
  // Opening a named pipe for reading waits until someone opens it for writing, so the kind of the
  // path must be known before it is opened.
  ASSERT_EQ(mkfifo(pipe_path.c_str(), 0600), 0);
  const std::pair<std::string, const char*> cases[] = {
      {folder, "a folder"}, {pipe_path, "a named pipe"}, {"/dev/null", "a device"}};
  for (const auto& [path, kind] : cases) {
    SCOPED_TRACE(path);
    std::vector<std::string> reports;
    EXPECT_EQ(Open(path, &reports), nullptr);  // a pipe used to wait here for a writer
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "the settings store " + path + " is " + kind +
                              ", not a file; it was left as it is, and no settings store was "
                              "opened: give the path of a file");
    // SQLite would put its log beside the path; none may appear for a path that was refused.
    EXPECT_FALSE(fs::exists(path + "-wal"));
  }
  EXPECT_TRUE(fs::is_directory(folder) && fs::is_empty(folder));
  EXPECT_TRUE(fs::is_fifo(pipe_path));
}

TEST(SqliteStoreTest, StoresSetAsideInTheSameSecondEachKeepACopyOfTheirOwn) {
  TempDir dir;
  const std::string path = dir.File("settings.db");
  // Copies already set aside under this second's name and the next's stay as they are.
  const std::time_t now = std::time(nullptr);
  std::vector<std::string> earlier;
  // The clock may tick between this line and the openings below, so the names of both this second
  // and the next are taken in advance.
  for (std::time_t t : {now, now + 1}) {
    std::tm tm{};
    // The stamp is in UTC and must match the form the store itself uses, or these files would not
    // stand in its way.
    gmtime_r(&t, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &tm);
    earlier.push_back(path + ".damaged-" + stamp);
    std::ofstream(earlier.back(), std::ios::binary) << "earlier copy " << t;
  }
  for (int i = 0; i < 3; ++i) {
    // Overwrites the good store that the previous round left at this path, so each round starts
    // from a damaged file.
    std::ofstream(path, std::ios::binary) << std::string(4096, '\x7f') << "damaged store " << i;
    std::vector<std::string> reports;
    // The returned store is a temporary and is closed at once, which frees the path for the next
    // round.
    ASSERT_TRUE(Open(path, &reports));
    ASSERT_EQ(reports.size(), 1u);
  }
  std::vector<std::string> copies;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    // Drops the filler so that only the readable tail is compared. The earlier copies have no
    // filler and are kept whole, and a file of nothing but filler would be kept whole too.
    const size_t at = content.find_first_not_of('\x7f');
    if (entry.path().string().rfind(path + ".damaged-", 0) == 0)
      copies.push_back(content.substr(at == std::string::npos ? 0 : at));
  }
  // Folder entries come in no fixed order, so the contents are sorted before they are compared.
  std::sort(copies.begin(), copies.end());
  // Five different contents mean that no copy was written over another: three from the loop and
  // the two put there first.
  EXPECT_EQ(copies,
            (std::vector<std::string>{"damaged store 0", "damaged store 1", "damaged store 2",
                                      "earlier copy " + std::to_string(now),
                                      "earlier copy " + std::to_string(now + 1)}));
}

// Reads the whole file unaltered; a file that cannot be opened gives an empty string.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs one or more statements over a plain SQLite connection, past the store and its checks. An
// ASSERT here leaves only this function, not the test that called it.
void RunSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
      << (message ? message : "");
  // The message stays null when the statements succeed, and sqlite3_free accepts null.
  sqlite3_free(message);
  sqlite3_close(db);
}

TEST(SqliteStoreTest, ADatabaseOfSomethingElseIsRefusedAndLeftUntouched) {
  // Each reason is the part of the report in brackets, so the store must say what it found and not
  // merely that it refused. The second entry has the right column names and fails only because key
  // is not the primary key.
  const struct {
    const char* sql;
    const char* reason;
  } cases[] = {
      {"CREATE TABLE settings (a, b, c)",
       "its settings table has the columns a, b, c, not key (primary key) and value"},
      {"CREATE TABLE settings (key TEXT, value)",
       "its settings table has the columns key, value, not key (primary key) and value"},
      {"CREATE VIEW settings AS SELECT 1 AS key, 2 AS value", "it holds view \"settings\""},
      {"CREATE TABLE scores (name, points)", "it holds table \"scores\""},
      // A database in write-ahead mode gets no log or index beside it for being looked at.
      {"PRAGMA journal_mode=WAL; CREATE TABLE scores (name, points)", "it holds table \"scores\""},
      {"CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID; CREATE TABLE "
       "extra (x)",
       "it holds table \"extra\" besides the settings table"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    TempDir dir;
    const std::string path = dir.File("settings.db");
    RunSql(path, c.sql);
    // Taken after RunSql has closed its connection, so SQLite has finished writing to the file.
    const std::string before = Bytes(path);
    std::vector<std::string> reports;
    EXPECT_EQ(Open(path, &reports), nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(
        reports[0],
        "the file " + path + " is a database of something else (" + c.reason +
            "); it was left as it is, and no settings store was opened: move it or give another "
            "store path");
    EXPECT_EQ(Bytes(path), before);
    EXPECT_FALSE(fs::exists(path + "-wal"));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      left.push_back(entry.path().filename().string());
    // The database must be alone in the folder: no log, no index, no lock file and no copy set
    // aside.
    EXPECT_EQ(left, std::vector<std::string>{"settings.db"});
  }
}

TEST(SqliteStoreTest, NumbersWiderThan32BitsSaturateInsteadOfWrapping) {
  TempDir dir;
  const std::string path = dir.File("settings.db");
  // Creates an empty store with its settings table and closes it again, so the SQL below has a
  // table to fill.
  Open(path).reset();
  // The values go in by SQL because SetInt takes no number this wide.
  RunSql(path,
         "INSERT INTO settings VALUES ('Big', 1099511627776), ('Small', -1099511627777), ('Near', "
         "2147483647)");
  auto store = Open(path);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("Big"), INT32_MAX);  // 2^40: its low 32 bits would read 0
  // This is -2^40 - 1, whose low 32 bits are all ones: cut short instead of limited, it would read
  // as -1.
  EXPECT_EQ(store->GetInt("Small"), INT32_MIN);
  EXPECT_EQ(store->GetInt("Near"), INT32_MAX);
}

// Runs `check` in a child process without the rights of root (which writes read-only files), and
// returns what it found wrong. The folder is opened to everyone first unless `keep_mode`.
std::string AsUnprivileged(const fs::path& dir, const std::function<std::string()>& check,
                           bool keep_mode = false) {
  // mkdtemp leaves the folder to its owner alone, so another user could not even enter it.
  if (!keep_mode) fs::permissions(dir, fs::perms::all);
  int out[2];
  if (pipe(out) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(out[0]);
    // The group is changed first, because once the user is no longer root the right to change it
    // is gone. A run that did not start as root keeps its own user.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    // A GoogleTest failure inside the child would not reach the parent's results. The check
    // therefore returns its finding as text, which travels back through the pipe; empty text means
    // nothing was wrong.
    const std::string found = check();
    if (write(out[1], found.data(), found.size()) < 0) _exit(4);
    _exit(0);
  }
  // The parent must close its own writing end, or the read loop below would never see the end of
  // the data.
  close(out[1]);
  std::string found;
  char buf[512];
  // Reads to the end before waiting for the child, so a finding larger than the pipe can hold does
  // not leave both sides waiting for each other.
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
    found.append(buf, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // A child that crashed or could not change user has sent nothing, which would look like a pass.
  // It is turned into a text that fails the comparison.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "the check did not run: " + std::to_string(status);
  return found;
}

TEST(SqliteStoreTest, AStoreThatCannotBeWrittenIsReadAndSaysWhatFailed) {
  const struct {
    const char* what;
    // Picks what loses its write permission: the database file when true, the folder around it
    // when false.
    bool lock_file;
    const char* report;
  } cases[] = {
      {"read-only file", true,
       "cannot be written (the file is read-only): it is read, and the game will not be saved"},
      {"read-only folder", false, "is read-only): it is read, and the game will not be saved"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string path = dir.File("settings.db");
    // The store is made by the same unprivileged user who opens it later, so the files belong to
    // that user and only the permission removed below stands in the way.
    ASSERT_EQ(AsUnprivileged(dir.path(),
                             [&]() -> std::string {
                               auto store = Open(path);
                               return store && store->SetInt("CurrentingTurn", 4)
                                          ? ""
                                          : "could not prepare the store";
                             }),
              "");
    const fs::perms write =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // Removes the write bits for everyone and leaves the reading ones, so the store can still be
    // opened and read.
    fs::permissions(c.lock_file ? fs::path(path) : dir.path(), write, fs::perm_options::remove);
    const std::string found = AsUnprivileged(
        dir.path(),
        [&]() -> std::string {
          std::vector<std::string> reports;
          auto store = Open(path, &reports);
          if (!store) return "not opened: " + (reports.empty() ? std::string() : reports[0]);
          if (reports.size() != 1 || reports[0].find(c.report) == std::string::npos) {
            return "report: " + (reports.empty() ? std::string("none") : reports[0]);
          }
          // The 4 stored before the permission was taken away must still be readable.
          if (store->GetInt("CurrentingTurn") != 4) return "the stored turn was not read";
          // The write must both return false and leave a message; either one missing would let a
          // lost save go unnoticed.
          if (store->SetInt("CurrentingTurn", 5) || store->LastError().empty())
            return "a write passed for stored";
          if (store->GetInt("CurrentingTurn") != 4)
            return "the failed write changed the value read";
          return "";
        },
        !c.lock_file);
    EXPECT_EQ(found, "");
    // Deleting a file needs write permission on its folder, so the owner gets it back before
    // TempDir cleans up.
    fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add);
  }
}

TEST(SqliteStoreTest, ANewStoreInAReadOnlyFolderSaysTheFolderCannotBeWritten) {
  TempDir dir;
  const std::string path = dir.File("settings.db");
  // No one may write here, while others may still list and enter, so the child gets as far as
  // trying to create the file.
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  const std::string found = AsUnprivileged(
      dir.path(),
      [&]() -> std::string {
        std::vector<std::string> reports;
        if (Open(path, &reports)) return "a store was opened";
        const std::string expected = "cannot create the settings store " + path + ": its folder " +
                                     dir.path().string() + " cannot be written (Permission denied)";
        // The whole text is compared, including the system's own wording for the refused
        // permission, so the player is told which folder is at fault and why.
        return reports.size() == 1 && reports[0] == expected
                   ? ""
                   : "report: " + (reports.empty() ? "none" : reports[0]);
      },
      true);
  EXPECT_EQ(found, "");
  // Gives the owner write permission again so that the folder can be removed.
  fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add);
}

}  // namespace
