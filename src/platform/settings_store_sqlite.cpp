// The store as one SQLite file. Every key and value is bound as a parameter of a prepared
// statement, never pasted into SQL. Values are kept in memory as well, so reads cost nothing;
// the file is the truth, and the memory copy is only changed after the file accepted the write.
#include <sqlite3.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>

#include "platform/settings_store.h"

namespace platform {
namespace {

class Statement {
 public:
  Statement() = default;
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(Statement&& other) noexcept {
    std::swap(stmt_, other.stmt_);
    return *this;
  }
  sqlite3_stmt* get() const { return stmt_; }
  explicit operator bool() const { return stmt_ != nullptr; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

class SqliteStore final : public SettingsStore {
 public:
  static std::unique_ptr<SqliteStore> Open(const std::string& path, std::string& error) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<SqliteStore> store(new SqliteStore(db));
    if (rc != SQLITE_OK) {
      error = db ? sqlite3_errmsg(db) : "cannot open";
      return nullptr;
    }
    if (!store->Prepare(error)) return nullptr;
    return store;
  }

  ~SqliteStore() override {
    insert_ = Statement();
    select_all_ = Statement();
    sqlite3_close(db_);
  }

  bool HasKey(std::string_view key) const override { return cache_.count(std::string(key)) != 0; }
  std::string GetString(std::string_view key) const override {
    auto it = cache_.find(std::string(key));
    if (it == cache_.end()) return "";
    const auto* s = std::get_if<std::string>(&it->second);
    return s ? *s : "";
  }
  int32_t GetInt(std::string_view key) const override {
    auto it = cache_.find(std::string(key));
    if (it == cache_.end()) return 0;
    const auto* i = std::get_if<int32_t>(&it->second);
    return i ? *i : 0;
  }

  bool SetString(std::string_view key, std::string_view value) override {
    sqlite3_stmt* s = insert_.get();
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (!Step(s)) return false;
    cache_[std::string(key)] = std::string(value);
    return true;
  }
  bool SetInt(std::string_view key, int32_t value) override {
    sqlite3_stmt* s = insert_.get();
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(s, 2, value);
    if (!Step(s)) return false;
    cache_[std::string(key)] = value;
    return true;
  }

  bool Begin() override { return Exec("BEGIN IMMEDIATE"); }
  bool Commit() override {
    if (Exec("COMMIT")) return true;
    Rollback();
    return false;
  }
  void Rollback() override {
    std::string keep = error_;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    std::string ignored;
    LoadCache(ignored);
    error_ = keep;
  }

  void ForEach(const std::function<void(const std::string&, const StoreValue&)>& fn) const override {
    for (const auto& [k, v] : cache_) fn(k, v);
  }
  std::string LastError() const override { return error_; }

 private:
  explicit SqliteStore(sqlite3* db) : db_(db) {}

  bool Prepare(std::string& error) {
    sqlite3_busy_timeout(db_, 2000);
    // Checks that the file is a database before anything is written to it.
    if (!Exec("PRAGMA quick_check") || !Exec("PRAGMA journal_mode=WAL") ||
        !Exec("PRAGMA synchronous=FULL") ||
        !Exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")) {
      error = error_;
      return false;
    }
    insert_ = Statement(db_, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)");
    select_all_ = Statement(db_, "SELECT key, value FROM settings");
    if (!insert_ || !select_all_) {
      error = sqlite3_errmsg(db_);
      return false;
    }
    return LoadCache(error);
  }

  bool LoadCache(std::string& error) {
    cache_.clear();
    sqlite3_stmt* s = select_all_.get();
    sqlite3_reset(s);
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      const char* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      if (!key) continue;
      if (sqlite3_column_type(s, 1) == SQLITE_INTEGER) {
        cache_[key] = static_cast<int32_t>(sqlite3_column_int64(s, 1));
      } else {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        cache_[key] = std::string(text ? text : "");
      }
    }
    if (rc != SQLITE_DONE) {
      error = sqlite3_errmsg(db_);
      return false;
    }
    return true;
  }

  bool Step(sqlite3_stmt* s) {
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    if (rc == SQLITE_DONE) {
      error_.clear();
      return true;
    }
    error_ = std::string("store write failed: ") + sqlite3_errmsg(db_);
    return false;
  }

  bool Exec(const char* sql) {
    char* message = nullptr;
    // quick_check reports damage as a result row rather than an error code.
    bool damaged = false;
    int (*on_row)(void*, int, char**, char**) = [](void* flag, int columns, char** values, char**) -> int {
      if (columns == 1 && values[0] && std::strcmp(values[0], "ok") != 0 &&
          std::strcmp(values[0], "wal") != 0) {
        *static_cast<bool*>(flag) = true;
      }
      return 0;
    };
    const bool check = std::strncmp(sql, "PRAGMA quick_check", 18) == 0;
    const int rc = sqlite3_exec(db_, sql, check ? on_row : nullptr, check ? &damaged : nullptr, &message);
    if (rc != SQLITE_OK || damaged) {
      error_ = std::string(sql) + ": " + (message ? message : damaged ? "damaged" : sqlite3_errmsg(db_));
      sqlite3_free(message);
      return false;
    }
    error_.clear();
    return true;
  }

  sqlite3* db_;
  Statement insert_;
  Statement select_all_;
  std::map<std::string, StoreValue> cache_;
  std::string error_;
};

std::string UtcStamp() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

}  // namespace

std::unique_ptr<SettingsStore> OpenSqliteStore(const std::string& path,
                                               const std::function<void(const std::string&)>& report) {
  namespace fs = std::filesystem;
  std::string error;
  if (auto store = SqliteStore::Open(path, error)) return store;

  std::error_code ec;
  if (!fs::exists(path, ec)) {
    report("cannot create the settings store " + path + ": " + error);
    return nullptr;
  }
  const std::string aside = path + ".damaged-" + UtcStamp();
  fs::rename(path, aside, ec);
  if (ec) {
    report("the settings store " + path + " cannot be read (" + error + ") and cannot be moved aside: " +
           ec.message());
    return nullptr;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code ignored;
    if (fs::exists(path + suffix, ignored)) fs::rename(path + suffix, aside + suffix, ignored);
  }
  report("the settings store " + path + " could not be read (" + error + "); it was moved to " + aside +
         " and a new, empty store was started");
  if (auto store = SqliteStore::Open(path, error)) return store;
  report("cannot create the settings store " + path + ": " + error);
  return nullptr;
}

std::string DefaultStorePath() {
  namespace fs = std::filesystem;
  if (const char* env = std::getenv("MARCHLANDS_STORE"); env && *env) return env;
  fs::path dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    dir = fs::path(xdg) / "marchlands";
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    dir = fs::path(home) / ".local" / "share" / "marchlands";
  } else {
    dir = fs::current_path();
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  return (dir / "settings.db").string();
}

}  // namespace platform
