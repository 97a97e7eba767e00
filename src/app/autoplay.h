// Autoplay: a new game in which the player only ends turns, for balance runs and smoke tests.
// Prints one line per turn and a summary; the same seed prints the same lines. With all_computer
// the player's country is run by the computer as well, with bot "simple" by the simple strategy
// through the player's own buttons (app/simple_bot.h), for balance runs.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace app {

struct AutoplayOptions {
  std::string scenario;  // "V", "F1180" or "R"
  int turns = 100;
  int player = 1;
  bool historical = true;
  bool all_computer = false;  // the player's country is computer-run too
  std::string bot;            // "" (the player only ends turns) or "simple"
  std::optional<uint64_t> seed;
  std::string data_dir;
  std::string store_path;  // empty: a store in memory; else the game is saved there every turn
};

// Returns the program's exit status (2 when the game cannot be set up).
int RunAutoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
