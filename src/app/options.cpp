#include "app/options.h"

#include "app/parse.h"

#include <filesystem>

namespace app {

std::string UsageText() {
  return "usage: marchlands [options]\n"
         "       marchlands --headless [--store PATH] [--seed N] [--data DIR] SCRIPT\n"
         "       marchlands --autoplay V|F1180|R [--turns N] [--seed N] [--player K] [--plain]\n"
         "\n"
         "Marchlands, a turn-based medieval strategy game.\n"
         "\n"
         "  --headless SCRIPT  run without a window, driven by the commands in SCRIPT ('-' reads stdin)\n"
         "  --autoplay V|F1180|R  play a new game in which the player only ends turns (--turns N,\n"
         "                     default 100; --player K, default 1; --plain); a line per turn\n"
         "  --store PATH       the settings and saved-game file (headless default: an empty store in memory)\n"
         "  --seed N           seed the random draws, to replay a game exactly\n"
         "  --data DIR         read scenarios, images and sounds from DIR\n"
         "  --window WxH       open the window at this size (default 1560x720, a phone held sideways)\n"
         "  --fullscreen       start full screen (F11 or Alt+Enter switches)\n"
         "  --new V|F1180|R    start a new game of that campaign (else the saved game goes on)\n"
         "  --country K        ... leading country K, 0 to 4 (default 1)\n"
         "  --plain            ... without the historical starting situation\n"
         "  --help             show this text\n"
         "  --version          show the version\n";
}

bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    if (a == "--help" || a == "-h") {
      options.help = true;
    } else if (a == "--version") {
      options.version = true;
    } else if (a == "--headless") {
      options.headless = true;
    } else if (a == "--store") {
      if (!value(options.store_path)) return false;
    } else if (a == "--data") {
      if (!value(options.data_dir)) return false;
    } else if (a == "--autoplay") {
      std::string scenario;
      if (!value(scenario)) return false;
      if (CampaignScreenNumber(scenario) == 0) {
        error = "--autoplay needs V, F1180 or R, not " + scenario;
        return false;
      }
      options.autoplay = scenario;
    } else if (a == "--turns" || a == "--player") {
      std::string n;
      if (!value(n)) return false;
      int parsed = -1;
      ParseWhole(n, parsed, 0, 100000);
      if (a == "--turns") {
        if (parsed < 1) {
          error = "--turns needs a number of turns from 1 to 100000, not " + n;
          return false;
        }
        options.turns = parsed;
      } else {
        if (parsed < 0 || parsed > 4) {
          error = "--player needs a country index 0 to 4, not " + n;
          return false;
        }
        options.autoplay_player = parsed;
      }
    } else if (a == "--new") {
      std::string scenario;
      if (!value(scenario)) return false;
      if (CampaignScreenNumber(scenario) == 0) {
        error = "--new needs V, F1180 or R, not " + scenario;
        return false;
      }
      if (!options.new_game) options.new_game = NewGameChoice{};
      options.new_game->scenario = scenario;
    } else if (a == "--country") {
      std::string k;
      if (!value(k)) return false;
      if (k.size() != 1 || k[0] < '0' || k[0] > '4') {
        error = "--country needs a country index 0 to 4, not " + k;
        return false;
      }
      if (!options.new_game) options.new_game = NewGameChoice{};
      options.new_game->player = k[0] - '0';
    } else if (a == "--plain") {
      if (!options.new_game) options.new_game = NewGameChoice{};
      options.new_game->historical = false;
    } else if (a == "--fullscreen") {
      options.fullscreen = true;
    } else if (a == "--window") {
      std::string s;
      if (!value(s)) return false;
      const size_t x = s.find('x');
      if (x == std::string::npos || !ParseWhole(std::string_view(s).substr(0, x), options.window_width, 320, 16384) ||
          !ParseWhole(std::string_view(s).substr(x + 1), options.window_height, 200, 16384)) {
        error = "--window needs a size such as 1560x720, not " + s;
        return false;
      }
    } else if (a == "--seed") {
      std::string s;
      if (!value(s)) return false;
      uint64_t seed = 0;
      if (!ParseWhole<uint64_t>(s, seed, 0, UINT64_MAX)) {
        error = "--seed needs a whole number, not " + s;
        return false;
      }
      options.seed = seed;
    } else if (a.size() > 1 && a[0] == '-' && a != "-") {
      error = "unknown option " + a;
      return false;
    } else if (options.headless && !options.headless_script) {
      options.headless_script = a;
    } else {
      error = "unexpected argument " + a;
      return false;
    }
  }
  if (options.autoplay && options.new_game) {
    // --plain reads as the autoplay's start when no --new is given.
    if (!options.new_game->scenario.empty()) {
      error = "--autoplay and --new do not go together";
      return false;
    }
  } else if (options.new_game && options.new_game->scenario.empty()) {
    error = "--country and --plain go with --new V|F1180|R";
    return false;
  }
  if (options.headless && !options.headless_script && !options.help && !options.version) {
    error = "--headless needs a script (or - for standard input)";
    return false;
  }
  return true;
}

std::string ResolveDataDir(const std::string& requested, const std::string& argv0) {
  namespace fs = std::filesystem;
  if (!requested.empty()) return requested;
  std::error_code ec;
  const fs::path beside = fs::absolute(fs::path(argv0), ec).parent_path() / "data";
  if (!ec && fs::is_directory(beside / "scenarios", ec)) return beside.string();
  return MARCHLANDS_SOURCE_DATA;
}

}  // namespace app
