// The headless driver: runs the game with no window, from a script of commands, one per line.
// The commands and the dump are a contract that tests outside this repository rely on.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/dump.h"
#include "platform/app.h"

namespace app {

struct RunOptions {
  std::string store_path;  // empty: an empty in-memory store
  std::optional<uint64_t> seed;
  std::string data_dir;
  bool watched = true;  // false: nobody looks at the screen (autoplay), see platform::Services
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

  // The commands, one each; the table in driver.cpp checks their argument counts first.
  struct Line;
  std::string StoreString(const Line& line);
  std::string StoreInt(const Line& line);
  std::string Open(const Line& line);
  std::string Advance(const Line& line);
  std::string Settle(const Line& line);
  std::string Call(const Line& line);
  std::string Press(const Line& line);
  std::string TapRecord(const Line& line);
  std::string Tap(const Line& line);
  std::string Key(const Line& line);
  std::string Touch(const Line& line);
  std::string TouchUp(const Line& line);
  std::string Draws(const Line& line);
  std::string Ads(const Line& line);
  std::string Dump(const Line& line);
  std::string Screenshot(const Line& line);
  std::string Window(const Line& line);

 private:
  // "" when a screen is open, else the command's error.
  std::string NeedScreen(const Line& line);
  // Runs what a finished action left pending (screen changes) unless the action failed.
  std::string Settled(std::string error);

  // Lays the current screen out for the window, as the window app does before every frame.
  void FitToWindow();

  Driver() = default;
  WindowShape window_;
  struct Backends;
  std::unique_ptr<Backends> backends_;
  std::unique_ptr<platform::App> app_;
};

}  // namespace app
