/*
 * Checks the command line's help text, its parsing and the choice of the data folder, each in a
 * test that shares no state with the others. The first test ties three functions together: each
 * word from OptionWords must have its line in UsageText and be accepted by ParseOptions. The
 * second pins parsed values and the exact wording of refusals. The third builds a small folder
 * tree on disk and changes it between calls to ResolveDataDir, so the order of its steps matters.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// --help gives every option the parser knows a line of its own that starts with the option.
TEST(OptionsTest, HelpHasALineForEveryOption) {
  const std::string usage = app::UsageText();
  std::vector<std::string> lines;
  std::istringstream in(usage);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const std::vector<std::string> words = app::OptionWords();
  // Without this floor an empty or shortened list would let the loop below pass while checking
  // little or nothing.
  ASSERT_GE(words.size(), 14u);
  for (const std::string& word : words) {
    int own = 0;
    for (const std::string& line : lines) {
      // rfind from position 0 matches only at the start of the line, and the space after the word
      // keeps an option from claiming the line of a longer one that begins with it.
      if (line.rfind("  " + word + " ", 0) == 0) {
        ++own;
        // For --seed, 6 characters long, the line must have at least 17: 9 go to the indent, the
        // word and its space, which leaves 8 or more.
        EXPECT_GT(line.size(), word.size() + 10) << "no explanation on the line of " << word;
      }
    }
    EXPECT_EQ(own, 1) << word;
    // Every listed option is one the parser takes.
    app::Options options;
    std::string error;
    std::vector<std::string> args = {word};
    // Options that take a value get a valid one here; the rest stay bare.
    if (word == "--autoplay" || word == "--new")
      args.push_back("V");
    else if (word == "--window")
      args.push_back("800x600");
    else if (word == "--country" || word == "--player" || word == "--turns" || word == "--seed")
      args.push_back("1");
    else if (word == "--store" || word == "--data")
      args.push_back("/tmp/x");
    // Some options are refused alone, so their companions are added: --country becomes "--country
    // 1 --new R". For --bot the value "simple" has to come first, directly after the option.
    if (word == "--country" || word == "--plain") args.insert(args.end(), {"--new", "R"});
    if (word == "--headless") args.push_back("-");
    if (word == "--all-computer") args.insert(args.end(), {"--autoplay", "V"});
    if (word == "--bot") args.insert(args.end(), {"simple", "--autoplay", "V"});
    EXPECT_TRUE(app::ParseOptions(args, options, error)) << word << ": " << error;
  }
}

TEST(OptionsTest, ParsesValuesAndRefusesMistakes) {
  app::Options o;
  std::string error;
  ASSERT_TRUE(app::ParseOptions({"--new", "F1180", "--country", "3", "--plain", "--window",
                                 "700x1100", "--seed", "42", "--data", "/d"},
                                o, error))
      << error;
  // Stops the test here if no game was set, since the next lines dereference new_game.
  ASSERT_TRUE(o.new_game);
  EXPECT_EQ(o.new_game->scenario, "F1180");
  EXPECT_EQ(o.new_game->player, 3);
  EXPECT_FALSE(o.new_game->historical);
  EXPECT_EQ(o.window_width, 700);
  EXPECT_EQ(o.window_height, 1100);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.data_dir, "/d");

  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--new", "X"}, "--new needs V, F1180 or R, not X"},
      {{"--new", "V", "--country", "5"}, "--country needs a country index 0 to 4, not 5"},
      {{"--country", "2"}, "--country and --plain go with --new V|F1180|R"},
      {{"--autoplay", "V", "--turns", "0"},
       "--turns needs a number of turns from 1 to 100000, not 0"},
      {{"--autoplay", "V", "--new", "R"}, "--autoplay and --new do not go together"},
      {{"--all-computer"}, "--all-computer goes with --autoplay V|F1180|R"},
      {{"--autoplay", "V", "--bot", "clever"}, "--bot takes simple, not clever"},
      {{"--autoplay", "V", "--all-computer", "--bot", "simple"},
       "--bot goes with --autoplay V|F1180|R, without --all-computer"},
      {{"--window", "100x100"}, "--window needs a size such as 1560x720, not 100x100"},
      {{"--headless", "--new", "V", "s.txt"},
       "--new goes with the window; a script starts a new game with store-string lines and open "
       "N (see scripts/demo.txt)"},
      {{"--headless", "s.txt", "--plain", "--new", "R"},
       "--new goes with the window; a script starts a new game with store-string lines and open "
       "N (see scripts/demo.txt)"},
      {{"--autoplay", "V", "--headless", "s.txt"}, "--headless and --autoplay do not go together"},
      {{"--seed"}, "--seed needs a value"},
      {{"--colour"}, "unknown option --colour"},
      {{"--headless"}, "--headless needs a script (or - for standard input)"},
      {{"stray"}, "unexpected argument stray"},
  };
  for (const Case& c : cases) {
    // Fresh options for each case, so nothing parsed in one can affect the next.
    app::Options options;
    std::string e;
    EXPECT_FALSE(app::ParseOptions(c.args, options, e)) << c.error;
    EXPECT_EQ(e, c.error);
  }
}

// The data folder: --data wins; otherwise the first place that holds scenarios/, so that a build
// finds data/ beside it and an installed program its installed copy, whatever the working folder.
TEST(OptionsTest, DataFolderIsTheFirstPlaceHoldingScenarios) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folders.
  const fs::path root =
      fs::temp_directory_path() / ("marchlands-data-" + std::to_string(::getpid()));
  const fs::path beside = root / "bin" / "data", installed = root / "share" / "marchlands";
  fs::create_directories(installed / "scenarios");
  fs::create_directories(beside);  // without scenarios/: not the game's data
  const std::vector<std::string> candidates = {beside.string(), installed.string()};
  EXPECT_EQ(app::ResolveDataDir("/given", candidates), "/given");
  EXPECT_EQ(app::ResolveDataDir("", candidates), installed.string());
  // Both candidates now qualify, so the result shows that list order decides.
  fs::create_directories(beside / "scenarios");
  EXPECT_EQ(app::ResolveDataDir("", candidates), beside.string());
  fs::remove_all(root);
  // With the tree gone no candidate qualifies, and the built-in path is returned although it is
  // not in the list.
  EXPECT_EQ(app::ResolveDataDir("", candidates), MARCHLANDS_INSTALLED_DATA);

  // From the program's folder: beside it first, then the installed place seen from it.
  const std::vector<std::string> found = app::DataDirCandidates("/opt/game/bin/");
  // Must hold before found[0] and found[1] are read.
  ASSERT_GE(found.size(), 4u);
  EXPECT_EQ(found[0], "/opt/game/bin/data");
  EXPECT_EQ(
      found[1],
      (fs::path("/opt/game/bin") / MARCHLANDS_INSTALLED_DATA_FROM_BIN).lexically_normal().string());
  EXPECT_EQ(found.back(), MARCHLANDS_INSTALLED_DATA);
}

}  // namespace
