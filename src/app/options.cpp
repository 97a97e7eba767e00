/*
 * Reads the command line in one pass from left to right, each word's rule writing its value into
 * Options, and checks which options go together only after the last word. Those checks therefore
 * do not depend on the order of the options, but a script name is accepted only once --headless
 * has been read. Separately, the data folder is chosen by listing the candidate places and taking
 * the first that holds scenarios/.
 */
#include "app/options.h"

#include <filesystem>
#include <functional>

#include "app/parse.h"

namespace app {
namespace {

// Each option once: its word, the value it takes (empty: none), its line in --help, and what it
// does with the value. The parser and the help text both read this table.
struct OptionRule {
  const char* word;
  const char* value;
  const char* help;
  // Returning false stops the parse, so the function must set the error first. An option without a
  // value gets an empty string.
  std::function<bool(Options&, const std::string& value, std::string& error)> apply;
};

// Creates the choice on first use, so --new, --country and --plain fill the same one in any order.
// A set new_game thus does not prove that --new was given; ParseOptions looks for an empty
// scenario to tell.
NewGameChoice& NewGame(Options& o) {
  if (!o.new_game) o.new_game = NewGameChoice{};
  return *o.new_game;
}

bool Scenario(const std::string& word, const std::string& v, std::string& out, std::string& error) {
  if (CampaignScreenNumber(v) == 0) {
    error = word + " needs V, F1180 or R, not " + v;
    return false;
  }
  out = v;
  return true;
}

// A whole number from `lo` to `hi`; else `needs` (what the option needs) names the mistake.
bool Whole(const std::string& v, int& out, int lo, int hi, const char* needs, std::string& error) {
  // ParseWhole writes `out` only on success. With --turns 0 the field stays 100 and the message
  // ends in "from 1 to 100000, not 0".
  if (ParseWhole(v, out, lo, hi)) return true;
  error = std::string(needs) + ", not " + v;
  return false;
}

using Apply = std::function<bool(Options&, const std::string&, std::string&)>;

// An option whose value is kept as it is given.
Apply Keep(std::string Options::*field) {
  // The lambda holds the member pointer by value, so it outlives this call. It accepts every text,
  // even an empty one, which ResolveDataDir later treats as no --data.
  return [field](Options& o, const std::string& v, std::string&) {
    o.*field = v;
    return true;
  };
}

const std::vector<OptionRule>& Rules() {
  // Built at the first call and kept until the program ends, so the pointers FindRule returns stay
  // valid. Plain flags return the assignment itself, which is true and so counts as success.
  static const std::vector<OptionRule> rules = {
      {"--headless", "", "run without a window, driven by the commands in SCRIPT ('-' reads stdin)",
       [](Options& o, const std::string&, std::string&) { return o.headless = true; }},
      {"--autoplay", "V|F1180|R",
       "play a new game of that campaign in which the player only ends turns; a line per turn",
       [](Options& o, const std::string& v, std::string& e) {
         // The word goes through a local string because o.autoplay is an optional, which must stay
         // unset when the campaign is refused.
         std::string s;
         if (!Scenario("--autoplay", v, s, e)) return false;
         o.autoplay = s;
         return true;
       }},
      {"--turns", "N", "... for N turns (1 to 100000, default 100)",
       [](Options& o, const std::string& v, std::string& e) {
         return Whole(v, o.turns, 1, 100000, "--turns needs a number of turns from 1 to 100000", e);
       }},
      {"--player", "K", "... watching country K, 0 to 4 (default 1)",
       [](Options& o, const std::string& v, std::string& e) {
         return Whole(v, o.autoplay_player, 0, 4, "--player needs a country index 0 to 4", e);
       }},
      {"--all-computer", "", "... with the watched country computer-run too (with --autoplay)",
       [](Options& o, const std::string&, std::string&) { return o.all_computer = true; }},
      {"--bot", "simple",
       "... with the watched country played by a simple strategy through the player's buttons",
       [](Options& o, const std::string& v, std::string& e) {
         if (v != "simple") {
           e = "--bot takes simple, not " + v;
           return false;
         }
         o.bot = v;
         return true;
       }},
      {"--new", "V|F1180|R", "start a new game of that campaign (else the main menu opens)",
       [](Options& o, const std::string& v, std::string& e) {
         return Scenario("--new", v, NewGame(o).scenario, e);
       }},
      {"--country", "K", "... leading country K, 0 to 4 (default 1)",
       [](Options& o, const std::string& v, std::string& e) {
         return Whole(v, NewGame(o).player, 0, 4, "--country needs a country index 0 to 4", e);
       }},
      {"--plain", "", "... without the historical starting situation (with --new or --autoplay)",
       [](Options& o, const std::string&, std::string&) {
         NewGame(o).historical = false;
         return true;
       }},
      {"--store", "PATH",
       "the settings and saved-game file (window default: $MARCHLANDS_STORE, else the user's "
       "data folder; headless and autoplay: a store in memory; autoplay saves its new game there "
       "every turn, in place of the game the file held)",
       Keep(&Options::store_path)},
      {"--seed", "N", "seed the random draws, to replay a game exactly",
       [](Options& o, const std::string& v, std::string& e) {
         uint64_t seed = 0;
         // The type is spelled out because 0 and UINT64_MAX would deduce different ones. Every
         // 64-bit value passes, while "-1" fails, since from_chars takes no minus sign for an
         // unsigned type.
         if (!ParseWhole<uint64_t>(v, seed, 0, UINT64_MAX)) {
           e = "--seed needs a whole number, not " + v;
           return false;
         }
         o.seed = seed;
         return true;
       }},
      {"--data", "DIR",
       "read scenarios, images and fonts from DIR (default: the folder the game was installed "
       "with)",
       Keep(&Options::data_dir)},
      {"--window", "WxH", "open the window at this size (default 1560x720, a phone held sideways)",
       [](Options& o, const std::string& v, std::string& e) {
         const size_t x = v.find('x');
         const std::string_view s(v);
         // For 1560x720, x is 4 and the halves are "1560" and "720". The npos test must come
         // first: npos + 1 wraps to 0, so a bare "1560" would otherwise be read as both width and
         // height. A second x, as in 800x600x2, fails because "600x2" is not wholly a number.
         if (x == std::string::npos || !ParseWhole(s.substr(0, x), o.window_width, 320, 16384) ||
             !ParseWhole(s.substr(x + 1), o.window_height, 200, 16384)) {
           e = "--window needs a size such as 1560x720, not " + v;
           return false;
         }
         return true;
       }},
      {"--fullscreen", "", "start full screen (F11 or Alt+Enter switches)",
       [](Options& o, const std::string&, std::string&) { return o.fullscreen = true; }},
      {"--help", "", "show this text",
       [](Options& o, const std::string&, std::string&) { return o.help = true; }},
      {"--version", "", "show the version",
       [](Options& o, const std::string&, std::string&) { return o.version = true; }},
  };
  return rules;
}

const OptionRule* FindRule(const std::string& word) {
  // -h is translated here instead of having a rule, so it appears neither in the help text nor in
  // OptionWords.
  const std::string w = word == "-h" ? "--help" : word;
  for (const OptionRule& r : Rules()) {
    if (w == r.word) return &r;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> OptionWords() {
  std::vector<std::string> words;
  for (const OptionRule& r : Rules()) words.emplace_back(r.word);
  return words;
}

std::string UsageText() {
  std::string text =
      "usage: marchlands [options]\n"
      "       marchlands --headless [--store PATH] [--seed N] [--data DIR] SCRIPT\n"
      "       marchlands --autoplay V|F1180|R [--turns N] [--seed N] [--player K] [--plain]\n"
      "                 [--all-computer | --bot simple]\n"
      "\n"
      "Marchlands, a turn-based medieval strategy game.\n"
      "\n";
  constexpr size_t kColumn = 24;
  for (const OptionRule& r : Rules()) {
    std::string head = std::string("  ") + r.word;
    if (*r.value) head += std::string(" ") + r.value;
    // Pads to column 24 but leaves at least one space: "  --turns N" has 11 characters and grows
    // to 24, while a head of 24 would grow to 25.
    head.resize(std::max(head.size() + 1, kColumn), ' ');
    text += head + r.help + "\n";
  }
  return text;
}

// On false, `options` may already hold values from the words before the mistake. When an option is
// repeated, the later value replaces the earlier one.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (const OptionRule* rule = FindRule(a)) {
      std::string value;
      if (*rule->value) {
        if (i + 1 >= args.size()) {
          error = a + " needs a value";
          return false;
        }
        // The next word is taken whatever it looks like, so "--store --seed" makes "--seed" the
        // path. Advancing i keeps the loop from reading the value again as an option.
        value = args[++i];
      }
      if (!rule->apply(options, value, error)) return false;
    } else if (a.size() > 1 && a[0] == '-' && a != "-") {
      // A lone "-" does not come here: it goes on to the next branch as a script name, where it
      // stands for standard input.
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
  // The driver's game starts from its script and the autoplay's from its own options.
  if (options.headless && options.autoplay) {
    error = "--headless and --autoplay do not go together";
    return false;
  }
  // A new_game without a scenario was turned away above, as was --headless with --autoplay, so
  // --new itself must have been given here.
  if (options.headless && options.new_game) {
    error =
        "--new goes with the window; a script starts a new game with store-string lines and "
        "open N (see scripts/demo.txt)";
    return false;
  }
  if (options.all_computer && !options.autoplay) {
    error = "--all-computer goes with --autoplay V|F1180|R";
    return false;
  }
  // Both --bot and --all-computer decide who plays the watched country, so only one may be given.
  if (!options.bot.empty() && (!options.autoplay || options.all_computer)) {
    error = "--bot goes with --autoplay V|F1180|R, without --all-computer";
    return false;
  }
  // Asking for help or the version lifts the need for a script, so "--headless --help" still
  // prints the help.
  if (options.headless && !options.headless_script && !options.help && !options.version) {
    error = "--headless needs a script (or - for standard input)";
    return false;
  }
  return true;
}

std::vector<std::string> DataDirCandidates(const std::string& program_dir) {
  namespace fs = std::filesystem;
  std::vector<std::string> candidates;
  // With an empty folder the first path would become plain "data", looked up from the current
  // directory, so both program-relative places are left out.
  if (!program_dir.empty()) {
    // A build folder or an unpacked archive keeps data/ beside the program; an installed tree
    // keeps it where the install put it, found from the program's folder so that a moved prefix
    // still works.
    candidates.push_back((fs::path(program_dir) / "data").lexically_normal().string());
    candidates.push_back(
        (fs::path(program_dir) / MARCHLANDS_INSTALLED_DATA_FROM_BIN).lexically_normal().string());
  }
  candidates.push_back(MARCHLANDS_SOURCE_DATA);
  candidates.push_back(MARCHLANDS_INSTALLED_DATA);
  return candidates;
}

std::string ResolveDataDir(const std::string& requested,
                           const std::vector<std::string>& candidates) {
  namespace fs = std::filesystem;
  // A requested folder is returned without a look at the disk, so a mistyped --data is not quietly
  // replaced by another folder.
  if (!requested.empty()) return requested;
  for (const std::string& dir : candidates) {
    // With an error code, is_directory answers false for a missing or unreadable place instead of
    // throwing, and the search goes on to the next.
    std::error_code ec;
    if (fs::is_directory(fs::path(dir) / "scenarios", ec)) return dir;
  }
  // None holds the game's data: the installed place, so that the error names where it belongs.
  return MARCHLANDS_INSTALLED_DATA;
}

}  // namespace app
