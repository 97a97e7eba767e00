// Stores for the tests of saving safely: one that hands everything to another store, one that
// stops the process once a key is written (to be killed there), and the killing itself.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/settings_store.h"

namespace testing_support {

// Hands every call to the inner store; tests override what they need.
class ForwardingStore : public platform::SettingsStore {
 public:
  explicit ForwardingStore(std::unique_ptr<platform::SettingsStore> inner)
      : inner_(std::move(inner)) {}
  bool HasKey(std::string_view k) const override { return inner_->HasKey(k); }
  std::string GetString(std::string_view k) const override { return inner_->GetString(k); }
  int32_t GetInt(std::string_view k) const override { return inner_->GetInt(k); }
  bool SetString(std::string_view k, std::string_view v) override {
    return inner_->SetString(k, v);
  }
  bool SetInt(std::string_view k, int32_t v) override { return inner_->SetInt(k, v); }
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
  std::unique_ptr<platform::SettingsStore> inner_;
};

// Once armed, stops the process right after the key `at` is written, having told `ready_fd`.
class PausingStore final : public ForwardingStore {
 public:
  PausingStore(std::unique_ptr<platform::SettingsStore> inner, std::string at, int ready_fd)
      : ForwardingStore(std::move(inner)), at_(std::move(at)), ready_fd_(ready_fd) {}
  bool SetString(std::string_view k, std::string_view v) override {
    return Written(k, ForwardingStore::SetString(k, v));
  }
  bool SetInt(std::string_view k, int32_t v) override {
    return Written(k, ForwardingStore::SetInt(k, v));
  }
  bool armed = true;

 private:
  bool Written(std::string_view k, bool ok) {
    if (armed && k == at_) {
      char c = 'x';
      if (write(ready_fd_, &c, 1) == 1) pause();
    }
    return ok;
  }
  std::string at_;
  int ready_fd_;
};

// Runs `child` in a child process, given the descriptor a PausingStore tells when it stops; kills
// the child there, after running `while_paused` (if given) while it waits. False when the child
// never stopped or was not killed.
inline bool KillWhenPaused(const std::function<void(int ready_fd)>& child,
                           const std::function<void()>& while_paused = {}) {
  int ready[2];
  if (pipe(ready) != 0) return false;
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    child(ready[1]);
    _exit(4);  // never reached when the child stops where it should
  }
  close(ready[1]);
  char c;
  const bool stopped = read(ready[0], &c, 1) == 1;
  if (stopped && while_paused) while_paused();
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  close(ready[0]);
  return stopped && WIFSIGNALED(status);
}

}  // namespace testing_support
