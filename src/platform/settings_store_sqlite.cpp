// The store as one SQLite file. Every key and value is bound as a parameter of a prepared
// statement, never pasted into SQL. Values are kept in memory as well, so reads cost nothing;
// the file is the truth, and the memory copy is only changed after the file accepted the write.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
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
    if (lock_fd_ >= 0) ::close(lock_fd_);
  }

  // The store keeps the descriptor that holds the file's lock for as long as it is open.
  void HoldLock(int fd) { lock_fd_ = fd; }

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
  int lock_fd_ = -1;
};

std::string UtcStamp() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

// What kind of thing a path that is not a regular file is, for the report.
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// Renames `from` to `to` unless `to` exists: a set-aside copy is never overwritten.
bool RenameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
#endif
  struct stat st;
  if (::lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

// Moves a damaged file aside under a name no other file has: "<path>.damaged-<UTC time>", then
// "-2", "-3", ... for further files set aside within the same second. Its write-ahead log and
// index follow it. Returns the new name, or "" (errno set) when it could not be moved.
std::string MoveAside(const std::string& path) {
  const std::string stem = path + ".damaged-" + UtcStamp();
  for (int n = 1; n < 1000; ++n) {
    const std::string aside = n == 1 ? stem : stem + "-" + std::to_string(n);
    struct stat st;
    if (::lstat((aside + "-wal").c_str(), &st) == 0 || ::lstat((aside + "-shm").c_str(), &st) == 0)
      continue;
    if (!RenameNoReplace(path, aside)) {
      if (errno == EEXIST) continue;
      return "";
    }
    for (const char* suffix : {"-wal", "-shm"}) {
      if (::lstat((path + suffix).c_str(), &st) == 0)
        RenameNoReplace(path + suffix, aside + suffix);
    }
    return aside;
  }
  errno = EEXIST;
  return "";
}

// One program at a time on a store: two games writing one file would each overwrite the other's
// turns. The lock is an open-file-description lock on one byte far past anything SQLite locks,
// (its bytes lie at 1 GiB)
// so it neither meets SQLite's own locks on the file nor needs a file of its own, and the system
// drops it when the program ends, however it ends.
constexpr off_t kLockByte = 0x7FFFFF00;

enum class Lock { kHeld, kTaken, kNone };

Lock LockStore(int fd, bool writable) {
#if defined(F_OFD_SETLK) && !defined(__EMSCRIPTEN__)
  struct flock lock {};
  lock.l_type = writable ? F_WRLCK : F_RDLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = kLockByte;
  lock.l_len = 1;
  if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) return Lock::kHeld;
  // A file system without locks (some network shares) plays on unguarded, as it always did.
  return errno == EAGAIN || errno == EACCES ? Lock::kTaken : Lock::kNone;
#else
  (void)fd;
  (void)writable;
  return Lock::kNone;  // the browser's file system has one tab's game at a time anyway
#endif
}

// Whether the database file says it is in write-ahead mode (its header's read and write versions).
bool InWalMode(int fd) {
  unsigned char header[20];
  return ::pread(fd, header, sizeof header, 0) == static_cast<ssize_t>(sizeof header) &&
         header[18] == 2 && header[19] == 2;
}

std::string InUse(const std::string& path) {
  return "the settings store " + path +
         " is in use by another copy of the game; it was left as it is, and this copy did not "
         "open it: close the other one, or give another store path";
}

// Opens the store's file for its lock: for writing where it can be written, else for reading; a
// missing file is created empty (an empty file is an empty database). -1 with `error` set when
// the path cannot hold a store.
int OpenForLock(const std::string& path, bool create, bool& writable, std::string& error) {
  // Without O_NONBLOCK a named pipe would hang the opening until someone wrote to it.
  int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  int fd = ::open(path.c_str(), flags | O_RDWR | (create ? O_CREAT | O_EXCL : 0), 0644);
  writable = fd >= 0;
  if (fd < 0 && !create && (errno == EACCES || errno == EROFS || errno == EPERM))
    fd = ::open(path.c_str(), flags | O_RDONLY);
  if (fd < 0) {
    error = std::strerror(errno);
    return -1;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = std::string("it is ") + KindOf(st.st_mode);
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::unique_ptr<SettingsStore> OpenSqliteStore(
    const std::string& path, const std::function<void(const std::string&)>& report) {
  namespace fs = std::filesystem;
  std::error_code ec;
  struct stat st;
  const bool exists = ::stat(path.c_str(), &st) == 0;
  // A folder, a named pipe or a device is no store: a pipe would hang the opening, and nothing
  // is written to any of them.
  if (exists && !S_ISREG(st.st_mode)) {
    report("the settings store " + path + " is " + KindOf(st.st_mode) +
           ", not a file; it was left as it is, and no settings store was opened: give the path "
           "of a file");
    return nullptr;
  }
  const fs::path parent = fs::path(path).parent_path();
  const std::string folder = parent.empty() ? std::string(".") : parent.string();
  const bool folder_writable = ::access(folder.c_str(), W_OK) == 0;
  const int folder_errno = errno;
  std::string error;
  if (!exists) {
    bool writable = false;
    const int fd = OpenForLock(path, true, writable, error);
    if (fd < 0) {
      report("cannot create the settings store " + path + ": " +
             (folder_writable ? error
                              : "its folder " + folder + " cannot be written (" +
                                    std::strerror(folder_errno) + ")"));
      return nullptr;
    }
    if (LockStore(fd, true) == Lock::kTaken) {
      ::close(fd);
      report(InUse(path));
      return nullptr;
    }
    if (auto store = SqliteStore::Open({path}, error)) {
      store->HoldLock(fd);
      return store;
    }
    ::close(fd);
    report("cannot create the settings store " + path + ": " + error);
    return nullptr;
  }
  if (::access(path.c_str(), R_OK) != 0) {
    report("the settings store " + path + " cannot be read: " + std::strerror(errno));
    return nullptr;
  }
  bool lock_writable = false;
  int fd = OpenForLock(path, false, lock_writable, error);
  if (fd < 0) {
    report("the settings store " + path + " cannot be opened: " + error);
    return nullptr;
  }
  // Held from before the first look: another copy of the game may be writing the file.
  if (LockStore(fd, lock_writable) == Lock::kTaken) {
    ::close(fd);
    report(InUse(path));
    return nullptr;
  }
  const bool file_writable = ::access(path.c_str(), W_OK) == 0;
  // A database in write-ahead mode without its log is whole in its file: it is read as immutable,
  // which makes no log or index beside it (a file of another program is left as it was found).
  const bool had_wal = fs::exists(path + "-wal", ec), had_shm = fs::exists(path + "-shm", ec);
  const Access read_only{path, false, !had_wal && (!folder_writable || InWalMode(fd))};
  auto leave_as_found = [&] {
    ::close(fd);
    if (!had_wal) fs::remove(path + "-wal", ec);
    if (!had_shm) fs::remove(path + "-shm", ec);
  };

  // Nothing is written to a file before it is known to be this store.
  std::string why;
  switch (SqliteStore::Inspect(read_only, why)) {
    case Found::kForeign:
      leave_as_found();
      report("the file " + path + " is a database of something else (" + why +
             "); it was left as it is, and no settings store was opened: move it or give another "
             "store path");
      return nullptr;
    case Found::kUnreadable:
      leave_as_found();
      report("the settings store " + path + " cannot be read (" + why + "); it was left as it is");
      return nullptr;
    case Found::kDamaged: {
      const std::string aside = MoveAside(path);
      if (aside.empty()) {
        const int moved_errno = errno;
        ::close(fd);
        report("the settings store " + path + " is damaged (" + why +
               ") and cannot be moved aside: " + std::strerror(moved_errno));
        return nullptr;
      }
      ::close(fd);
      const std::string what = "the settings store " + path + " could not be read (" + why +
                               "); it was moved to " + aside;
      report(what + " and a new, empty store was started");
      bool writable = false;
      fd = OpenForLock(path, true, writable, error);
      if (fd >= 0 && LockStore(fd, true) == Lock::kTaken) {
        ::close(fd);
        report(InUse(path));
        return nullptr;
      }
      if (fd >= 0) {
        if (auto store = SqliteStore::Open({path}, error)) {
          store->HoldLock(fd);
          // The new store starts with the note the game leaves when it sets a save aside, so
          // that the player is told too, not only the log.
          store->SetString("DamagedSave", what);
          return store;
        }
        ::close(fd);
      }
      report("cannot create the settings store " + path + ": " + error);
      return nullptr;
    }
    case Found::kOurs:
    case Found::kEmpty:
      break;
  }

  if (file_writable && folder_writable) {
    if (auto store = SqliteStore::Open({path}, error)) {
      store->HoldLock(fd);
      return store;
    }
    ::close(fd);
    report("the settings store " + path + " cannot be opened for writing: " + error);
    return nullptr;
  }
  // The journal lives beside the file: a read-only folder makes the store as read-only as the file.
  const std::string what =
      !file_writable ? "the file is read-only" : "its folder " + folder + " is read-only";
  if (auto store = SqliteStore::Open(read_only, error)) {
    store->HoldLock(fd);
    report("the settings store " + path + " cannot be written (" + what +
           "): it is read, and the game will not be saved");
    return store;
  }
  ::close(fd);
  report("the settings store " + path + " cannot be written (" + what +
         ") nor read as a store: " + error);
  return nullptr;
}

}  // namespace platform
