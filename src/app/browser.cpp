#include "app/browser.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

// Implemented by the page (web/library.js).
extern "C" {
void marchlands_sync_storage();
void marchlands_stopped(int status);
}

namespace app {
namespace {

// Every call goes to the store; what it committed is then put into the store's file (the
// write-ahead log folded in) and the page copies the folder into the browser's storage, so that
// closing the tab right after a save loses nothing.
class BrowserSyncedStore : public platform::SettingsStore {
 public:
  BrowserSyncedStore(platform::SettingsStore& store, std::function<void(const std::string&)> report)
      : store_(store), report_(std::move(report)) {
    // Opening may have set a damaged file aside and made a new one: both kept.
    Sync();
  }

  bool HasKey(std::string_view key) const override { return store_.HasKey(key); }
  std::string GetString(std::string_view key) const override { return store_.GetString(key); }
  int32_t GetInt(std::string_view key) const override { return store_.GetInt(key); }
  bool SetString(std::string_view key, std::string_view value) override {
    return Written(store_.SetString(key, value));
  }
  bool SetInt(std::string_view key, int32_t value) override {
    return Written(store_.SetInt(key, value));
  }
  bool Remove(std::string_view key) override { return Written(store_.Remove(key)); }

  bool Begin() override {
    const bool ok = store_.Begin();
    if (ok) open_ = true;
    return ok;
  }
  // A commit that fails rolls the transaction back: either way none is open after it.
  bool Commit() override {
    const bool ok = store_.Commit();
    open_ = false;
    if (ok) Sync();
    return ok;
  }
  void Rollback() override {
    store_.Rollback();
    open_ = false;
  }
  bool Flush() override { return store_.Flush(); }

  void ForEach(const std::function<void(const std::string&, const platform::StoreValue&)>& fn)
      const override {
    store_.ForEach(fn);
  }
  std::string LastError() const override { return store_.LastError(); }

 private:
  bool Written(bool ok) {
    if (ok && !open_) Sync();
    return ok;
  }
  void Sync() {
    if (!store_.Flush()) {
      if (report_) report_("the store could not be flushed: " + store_.LastError());
      return;
    }
    marchlands_sync_storage();
  }

  platform::SettingsStore& store_;
  std::function<void(const std::string&)> report_;
  bool open_ = false;  // a transaction: its writes are saved when it commits
};

}  // namespace

std::unique_ptr<platform::SettingsStore> MakeBrowserSyncedStore(
    platform::SettingsStore& store, const std::function<void(const std::string&)>& report) {
  return std::make_unique<BrowserSyncedStore>(store, report);
}

void MarchlandsStopped(int status) {
  marchlands_stopped(status);
}

}  // namespace app

// The page's window into the running game (documented in browser.h).
extern "C" EMSCRIPTEN_KEEPALIVE const char* marchlands_state() {
  static std::string state;
  state = app::RunningGameState();
  return state.c_str();
}

#endif
