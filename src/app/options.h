// Command-line options of the marchlands program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/first_screen.h"

namespace app {

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<std::string> headless_script;  // "-" reads standard input
  std::string store_path;
  std::optional<uint64_t> seed;
  std::string data_dir;
  int window_width = 0, window_height = 0;  // --window WxH; 0: the window's default
  bool fullscreen = false;
  // --autoplay V|F1180|R [--turns N] [--player K] [--plain] [--all-computer]: the computer plays,
  // the player only ends turns (or is computer-run too).
  std::optional<std::string> autoplay;
  int turns = 100;
  int autoplay_player = 1;
  bool all_computer = false;  // --all-computer: the watched country is computer-run too
  std::string bot;            // --bot simple: the watched country played by the simple strategy
  // --new V|F1180|R --country K [--plain]: start that new game instead of continuing.
  std::optional<NewGameChoice> new_game;
};

// Parses argv; on a mistake returns false with the reason.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error);
// The --help text: the usage lines, then every option with a line each.
std::string UsageText();
// Every option word the parser knows, in the help text's order.
std::vector<std::string> OptionWords();

// Where the data folder may be, in the order it is looked for: data/ beside the program (a build
// or an unpacked folder), the installed data seen from the program's folder, the source tree's
// data/, the installed data folder chosen at build time.
std::vector<std::string> DataDirCandidates(const std::string& program_dir);
// The data folder: `requested` (--data) when given, else the first candidate holding scenarios/.
std::string ResolveDataDir(const std::string& requested,
                           const std::vector<std::string>& candidates);

}  // namespace app
