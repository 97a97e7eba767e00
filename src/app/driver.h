// The headless driver: runs the game with no window, from a script of commands, one per line.
// The commands and the dump are a contract that tests outside this repository rely on.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "platform/app.h"

namespace app {

struct RunOptions {
  std::string store_path;  // empty: an empty in-memory store
  std::optional<uint64_t> seed;
  std::string data_dir;
};

// Builds a screen by number from the layouts; shared by the driver and the window app.
platform::ScreenFactory MakeScreenFactory();

class Driver {
 public:
  // Fails (with the reason in `error`) when the store cannot be opened.
  static std::unique_ptr<Driver> Create(const RunOptions& options, std::string& error);
  ~Driver();

  // Runs one script line. Returns "" on success or the reason it failed.
  std::string RunLine(const std::string& line);
  // Runs a whole script; on the first failure prints "error: line N: <reason>" to `err` and
  // returns 2, else 0.
  int RunScript(std::istream& script, std::ostream& err);

  platform::App& app() { return *app_; }
  std::ostream* out = nullptr;  // where `dump` without a file goes

 private:
  Driver() = default;
  struct Backends;
  std::unique_ptr<Backends> backends_;
  std::unique_ptr<platform::App> app_;
};

}  // namespace app
