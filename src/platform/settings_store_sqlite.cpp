// The store as one SQLite file. Every key and value is bound as a parameter of a prepared
// statement, never pasted into SQL. Values are kept in memory as well, so reads cost nothing;
// the file is the truth, and the memory copy is only changed after the file accepted the write.
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <vector>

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

// What an existing file holds, read without writing anything to it.
enum class Found { kOurs, kEmpty, kDamaged, kForeign, kUnreadable };

// How a connection reads the file. In a folder that cannot be written, a WAL file cannot get its
// index beside it, so the file is read as immutable (nothing else writes there either).
struct Access {
  std::string path;
  bool writable = true;
  bool immutable = false;

  std::string Name() const {
    if (!immutable) return path;
    std::string uri = "file:";
    for (char c : path) {
      if (c == '%' || c == '?' || c == '#') {
        static constexpr char kHex[] = "0123456789ABCDEF";
        uri += '%';
        uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
        uri += kHex[static_cast<unsigned char>(c) & 0xF];
      } else {
        uri += c;
      }
    }
    return uri + "?immutable=1";
  }
  int Flags() const {
    return (writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY) |
           SQLITE_OPEN_URI;
  }
};

class SqliteStore final : public SettingsStore {
 public:
  // Opens a store file that was checked to be ours (or is new). A store that cannot be written
  // opens for reading: its writes fail, so that no turn passes for saved.
  static std::unique_ptr<SqliteStore> Open(const Access& access, std::string& error) {
    sqlite3* db = nullptr;
    const bool writable = access.writable;
    int rc = sqlite3_open_v2(access.Name().c_str(), &db, access.Flags(), nullptr);
    std::unique_ptr<SqliteStore> store(new SqliteStore(db));
    if (rc != SQLITE_OK) {
      error = db ? sqlite3_errmsg(db) : "cannot open";
      return nullptr;
    }
    if (!store->Prepare(writable, error)) return nullptr;
    return store;
  }

  // Looks at an existing file through a read-only connection: whether it is a sound database and
  // whether its schema is this store's. `why` says what is wrong otherwise.
  static Found Inspect(Access access, std::string& why) {
    access.writable = false;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(access.Name().c_str(), &db, access.Flags(), nullptr);
    SqliteStore probe(db);
    // Only a file that is not a sound database is damaged; one that cannot be opened or read for
    // any other reason (rights, locks) is left alone.
    auto failed = [&](const std::string& message) {
      why = message;
      const int code = db ? sqlite3_errcode(db) & 0xFF : SQLITE_CANTOPEN;
      return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || probe.damaged_ ? Found::kDamaged
                                                                               : Found::kUnreadable;
    };
    if (rc != SQLITE_OK) return failed(db ? sqlite3_errmsg(db) : "cannot open");
    sqlite3_busy_timeout(db, 2000);
    if (!probe.Exec("PRAGMA quick_check")) return failed(probe.error_);
    std::vector<std::string> objects;
    bool settings_table = false;
    {
      Statement list(
          db, "SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
      if (!list) return failed(sqlite3_errmsg(db));
      while (sqlite3_step(list.get()) == SQLITE_ROW) {
        const std::string type = Text(list.get(), 0), name = Text(list.get(), 1);
        if (type == "table" && name == "settings") {
          settings_table = true;
        } else {
          objects.push_back(type + " \"" + name + "\"");
        }
      }
    }
    if (!objects.empty()) {
      why = "it holds " + Join(objects) + (settings_table ? " besides the settings table" : "");
      return Found::kForeign;
    }
    if (!settings_table) return Found::kEmpty;
    // The one table this store creates: (key TEXT PRIMARY KEY NOT NULL, value).
    std::vector<std::string> columns;
    bool ours = true;
    Statement info(db, "PRAGMA table_info(settings)");
    while (info && sqlite3_step(info.get()) == SQLITE_ROW) {
      const std::string name = Text(info.get(), 1);
      const bool key = sqlite3_column_int(info.get(), 5) == 1;
      columns.push_back(name + (key ? " (primary key)" : ""));
      ours &= (columns.size() == 1 && name == "key" && key) ||
              (columns.size() == 2 && name == "value" && !key);
    }
    if (!ours || columns.size() != 2) {
      why = "its settings table has the columns " + Join(columns) +
            ", not key (primary key) and value";
      return Found::kForeign;
    }
    return Found::kOurs;
  }

  ~SqliteStore() override {
    insert_ = Statement();
    remove_ = Statement();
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

  // The cache holds what the file holds: a value written again as it stands changes nothing in
  // the file, so it costs no statement. An end-of-turn save rewrites every key while only a few
  // of them changed.
  bool Holds(std::string_view key, const StoreValue& value) const {
    auto it = cache_.find(key);
    return it != cache_.end() && it->second == value;
  }

  bool SetString(std::string_view key, std::string_view value) override {
    if (Holds(key, StoreValue(std::string(value)))) return true;
    sqlite3_stmt* s = insert_.get();
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (!Step(s)) return false;
    cache_[std::string(key)] = std::string(value);
    return true;
  }
  bool SetInt(std::string_view key, int32_t value) override {
    if (Holds(key, StoreValue(value))) return true;
    sqlite3_stmt* s = insert_.get();
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(s, 2, value);
    if (!Step(s)) return false;
    cache_[std::string(key)] = value;
    return true;
  }
  bool Remove(std::string_view key) override {
    sqlite3_stmt* s = remove_.get();
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (!Step(s)) return false;
    cache_.erase(std::string(key));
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

  bool Flush() override {
    // A store opened for reading has nothing of its own to write.
    if (sqlite3_db_readonly(db_, "main") == 1) return true;
    if (!sqlite3_get_autocommit(db_)) {
      error_ = "a transaction is open";
      return false;
    }
    // The write-ahead log folded into the database file and emptied: a copy of the file alone, or
    // a process ended right after, has every committed write.
    return Exec("PRAGMA wal_checkpoint(TRUNCATE)");
  }

  void ForEach(
      const std::function<void(const std::string&, const StoreValue&)>& fn) const override {
    for (const auto& [k, v] : cache_) fn(k, v);
  }
  std::string LastError() const override { return error_; }

 private:
  explicit SqliteStore(sqlite3* db) : db_(db) {}

  static std::string Text(sqlite3_stmt* s, int column) {
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? text : "";
  }
  static std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
  }

  bool Prepare(bool writable, std::string& error) {
    sqlite3_busy_timeout(db_, 2000);
    if (writable && (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") ||
                     !Exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, "
                           "value) WITHOUT ROWID"))) {
      error = error_;
      return false;
    }
    insert_ = Statement(db_, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)");
    remove_ = Statement(db_, "DELETE FROM settings WHERE key = ?1");
    select_all_ = Statement(db_, "SELECT key, value FROM settings");
    if (!insert_ || !remove_ || !select_all_) {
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
        // The store holds 32-bit numbers; a wider one (written by hand) saturates rather than
        // wrapping to an unrelated value.
        const sqlite3_int64 v = sqlite3_column_int64(s, 1);
        cache_[key] = static_cast<int32_t>(std::clamp<sqlite3_int64>(v, INT32_MIN, INT32_MAX));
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
    int (*on_row)(void*, int, char**, char**) = [](void* flag, int columns, char** values,
                                                   char**) -> int {
      if (columns == 1 && values[0] && std::strcmp(values[0], "ok") != 0 &&
          std::strcmp(values[0], "wal") != 0) {
        *static_cast<bool*>(flag) = true;
      }
      return 0;
    };
    const bool check = std::strncmp(sql, "PRAGMA quick_check", 18) == 0;
    const int rc =
        sqlite3_exec(db_, sql, check ? on_row : nullptr, check ? &damaged : nullptr, &message);
    damaged_ = damaged;
    if (rc != SQLITE_OK || damaged) {
      error_ = std::string(sql) + ": " +
               (message   ? message
                : damaged ? "damaged"
                          : sqlite3_errmsg(db_));
      sqlite3_free(message);
      return false;
    }
    error_.clear();
    return true;
  }

  sqlite3* db_;
  Statement insert_;
  Statement remove_;
  Statement select_all_;
  std::map<std::string, StoreValue, std::less<>> cache_;
  std::string error_;
  bool damaged_ = false;  // the last quick_check found damage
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

std::unique_ptr<SettingsStore> OpenSqliteStore(
    const std::string& path, const std::function<void(const std::string&)>& report) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const bool exists = fs::exists(path, ec);
  std::string folder = fs::path(path).parent_path().string();
  if (folder.empty()) folder = ".";
  const bool folder_writable = ::access(folder.c_str(), W_OK) == 0;
  const int folder_errno = errno;
  std::string error;
  if (!exists) {
    if (auto store = SqliteStore::Open({path}, error)) return store;
    report("cannot create the settings store " + path + ": " +
           (folder_writable ? error
                            : "its folder " + folder + " cannot be written (" +
                                  std::strerror(folder_errno) + ")"));
    return nullptr;
  }
  if (::access(path.c_str(), R_OK) != 0) {
    report("the settings store " + path + " cannot be read: " + std::strerror(errno));
    return nullptr;
  }
  const bool file_writable = ::access(path.c_str(), W_OK) == 0;
  const Access read_only{path, false, !folder_writable && !fs::exists(path + "-wal", ec)};

  // Nothing is written to a file before it is known to be this store.
  std::string why;
  switch (SqliteStore::Inspect(read_only, why)) {
    case Found::kForeign:
      report("the file " + path + " is a database of something else (" + why +
             "); it was left as it is, and no settings store was opened: move it or give another "
             "store path");
      return nullptr;
    case Found::kUnreadable:
      report("the settings store " + path + " cannot be read (" + why + "); it was left as it is");
      return nullptr;
    case Found::kDamaged: {
      const std::string aside = path + ".damaged-" + UtcStamp();
      fs::rename(path, aside, ec);
      if (ec) {
        report("the settings store " + path + " is damaged (" + why +
               ") and cannot be moved aside: " + ec.message());
        return nullptr;
      }
      for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(path + suffix, ignored)) fs::rename(path + suffix, aside + suffix, ignored);
      }
      const std::string what = "the settings store " + path + " could not be read (" + why +
                               "); it was moved to " + aside;
      report(what + " and a new, empty store was started");
      if (auto store = SqliteStore::Open({path}, error)) {
        // The new store starts with the note the game leaves when it sets a save aside, so that
        // the player is told too, not only the log.
        store->SetString("DamagedSave", what);
        return store;
      }
      report("cannot create the settings store " + path + ": " + error);
      return nullptr;
    }
    case Found::kOurs:
    case Found::kEmpty:
      break;
  }

  if (file_writable && folder_writable) {
    if (auto store = SqliteStore::Open({path}, error)) return store;
    report("the settings store " + path + " cannot be opened for writing: " + error);
    return nullptr;
  }
  // The journal lives beside the file: a read-only folder makes the store as read-only as the file.
  const std::string what =
      !file_writable ? "the file is read-only" : "its folder " + folder + " is read-only";
  if (auto store = SqliteStore::Open(read_only, error)) {
    report("the settings store " + path + " cannot be written (" + what +
           "): it is read, and the game will not be saved");
    return store;
  }
  report("the settings store " + path + " cannot be written (" + what +
         ") nor read as a store: " + error);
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
