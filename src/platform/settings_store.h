// SettingsStore: the persistent key-value store that holds the settings and the saved game.
//
// Provides: strings and 32-bit integers under string keys, one value per key; a key's type is the
// type last written. GetString of a missing (or integer) key is "", GetInt of a missing (or string)
// key is 0. `Begin`/`Commit` group writes so that a killed process keeps either all of them or
// none. Writes report failure (and log it): a failed write is never treated as saved. `ForEach`
// lists every key in key order (for the driver's dump). `Flush` puts everything committed into
// the store's own file, for when the app goes to the background and may be ended unasked.
// Implementations: a SQLite file (settings_store_sqlite) and an in-memory store for tests.
// `Remove` deletes one key: only a damaged save is set aside that way.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using StoreValue = std::variant<std::string, int32_t>;

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual std::string GetString(std::string_view key) const = 0;
  virtual int32_t GetInt(std::string_view key) const = 0;
  virtual bool SetString(std::string_view key, std::string_view value) = 0;
  virtual bool SetInt(std::string_view key, int32_t value) = 0;
  virtual bool Remove(std::string_view key) = 0;

  // A transaction covers every write until Commit; Rollback (or destruction) discards them.
  virtual bool Begin() = 0;
  virtual bool Commit() = 0;
  virtual void Rollback() = 0;
  // Writes what is committed through to the store's file, so that the file alone holds it; false
  // (nothing done) while a transaction is open, which stays open. Stores in memory have nothing
  // to do.
  virtual bool Flush() { return true; }

  virtual void ForEach(
      const std::function<void(const std::string&, const StoreValue&)>& fn) const = 0;
  // The last error, empty when the last operation succeeded.
  virtual std::string LastError() const = 0;
};

std::unique_ptr<SettingsStore> MakeMemoryStore();

// Opens (or creates) the store file, and holds it for as long as the store lives: a second
// opening of the same file (another copy of the game) is refused while the first holds it; the
// hold ends with the store or the process, however it ends. Anything but a regular file is
// refused untouched. An existing file is first looked at read-only: a file that is not a sound
// database is renamed "<path>.damaged-<UTC time>" ("-2", "-3", ... when that name is taken: a
// copy set aside is never overwritten), reported through `report`, and an empty store is created
// in its place; a database of something else (other tables, or a settings table of another
// shape) is left exactly as it was, with no file made beside it, and refused. A file that cannot
// be written (read-only, or in a read-only folder) opens for reading, with a report: its writes
// fail. Returns null when no store can be used at the path (`report` says why).
std::unique_ptr<SettingsStore> OpenSqliteStore(
    const std::string& path, const std::function<void(const std::string&)>& report);

}  // namespace platform
