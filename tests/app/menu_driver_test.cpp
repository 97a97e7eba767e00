// The menu through the headless program, as tests outside the repository drive it: the system
// language comes from the environment, and the dump shows the menu's record and links.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/first_screen.h"

namespace {

// Runs the real program on the script under the given variable assignments and parses what it
// prints. A failed exit is recorded without stopping the caller, and output that isn't JSON comes
// back as a discarded value instead of throwing, so callers check is_object() before reading keys.
nlohmann::json DumpMenu(const std::string& env, const std::string& script) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running side by side apart; calls within one process reuse
  // the path, one after another.
  const fs::path path =
      fs::temp_directory_path() / ("marchlands-menu-" + std::to_string(::getpid()) + ".txt");
  // The unnamed stream closes at the end of this statement, so the script is fully on disk before
  // the program starts.
  std::ofstream(path) << script;
  // The three variables are unset first, so the locale of the machine running the tests can't
  // decide the result. Error output joins the same pipe: it shows in the failure message, but
  // would also spoil the JSON.
  const std::string cmd = "env -u LANGUAGE -u LC_ALL -u LANG " + env + " " + MARCHLANDS_BINARY +
                          " --headless " + path.string() + " 2>&1";
  std::string out;
  FILE* pipe = popen(cmd.c_str(), "r");
  std::array<char, 4096> buf;
  for (size_t n; (n = fread(buf.data(), 1, buf.size(), pipe)) > 0;) out.append(buf.data(), n);
  // Waits for the program to end, so the script is removed only once nothing reads it.
  const int status = pclose(pipe);
  fs::remove(path);
  EXPECT_EQ(WEXITSTATUS(status), 0) << out;
  return nlohmann::json::parse(out, nullptr, false);
}

TEST(MenuDriverTest, FirstStartTakesTheLanguageFromTheEnvironment) {
  // LC_ALL and LANGUAGE each win over LANG, the first entry of a LANGUAGE list counts, and German
  // or no setting at all falls back to English.
  const std::pair<const char*, const char*> cases[] = {
      {"LANG=ru_RU.UTF-8", "RU"},
      {"LANG=de_DE.UTF-8", "EN"},
      {"LANG=en_GB.UTF-8 LANGUAGE=ru:en", "RU"},
      {"LANG=ru_RU.UTF-8 LC_ALL=en_US.UTF-8", "EN"},
      {"", "EN"},
  };
  for (const auto& [env, expected] : cases) {
    SCOPED_TRACE(env);
    const nlohmann::json d = DumpMenu(env, "open 0\ndump\n");
    ASSERT_TRUE(d.is_object());
    EXPECT_EQ(d["screen"], 0);
    EXPECT_EQ(d["MMenuScr"]["Language"], expected);
    EXPECT_EQ(d["store"]["Language"], expected);
    EXPECT_EQ(d["ui"]["TR_But_NewGame"]["text"],
              std::string(expected) == "RU" ? "Новая игра" : "New game");
    EXPECT_EQ(d["ui"]["Panel_Note"]["shown"], true);
  }
}

// Every field of the record, and the buttons a script presses by name.
TEST(MenuDriverTest, ScriptsPressTheMenuAndTheDumpShowsIt) {
  // The presses depend on their order, since a button that isn't shown can't be pressed.
  const nlohmann::json d =
      DumpMenu("LANG=en_US.UTF-8",
               "open 0\npress IAgreeButton\npress NewGameButton\npress SP_RightScenario\n"
               "press SP_F1180_Countries_Button[4]\ncall But_Scenario_OFF\ndump\n");
  ASSERT_TRUE(d.is_object());
  const nlohmann::json& m = d["MMenuScr"];
  // Uses contains() because indexing a const object with a missing key is undefined.
  for (const char* field :
       {"Language", "Sounds", "Music", "SaveAfterTurn", "Player_ID", "Scenario_ID",
        "Scenario_OffOn", "SP_Scenario_ID", "SP_V_Countries_Names", "SP_F1180_Countries_Names",
        "SP_R_Countries_Names", "Description_V", "Description_F1180", "Description_R"}) {
    EXPECT_TRUE(m.contains(field)) << field;
  }
  EXPECT_EQ(m["SP_Scenario_ID"], "F1180");
  EXPECT_EQ(m["Player_ID"], 4);
  EXPECT_EQ(m["Scenario_OffOn"], "OFF");
  EXPECT_EQ(d["ui"]["SP_ChoosenShield_Name"]["text"], "Hainaut County");
  EXPECT_EQ(d["ui"]["SP_F1180_Map"]["shown"], true);
  EXPECT_EQ(d["ui"]["SP_LeftScenario"]["interactable"], true);
  EXPECT_EQ(d["store"]["Note"], "DONE");
}

// --new writes the new game's keys as the menu does and opens the campaign; without it, the menu.
TEST(MenuDriverTest, TheFirstScreenIsTheMenuUnlessANewGameIsAsked) {
  auto store = platform::MakeMemoryStore();
  std::string error;
  store->SetString("ScenarioID", "R");
  store->SetString("SaveAfterTurn", "YES");
  // With no new game asked for, the saved values stay as they were.
  EXPECT_EQ(app::ChooseFirstScreen(*store, std::nullopt, error), 0);
  EXPECT_EQ(store->GetString("SaveAfterTurn"), "YES");
  EXPECT_EQ(app::ChooseFirstScreen(*store, app::NewGameChoice{"F1180", 3, false}, error), 3);
  EXPECT_EQ(store->GetString("ScenarioID"), "F1180");
  EXPECT_EQ(store->GetString("ScenarioOffOn"), "OFF");
  EXPECT_EQ(store->GetInt("PlayerID"), 3);
  EXPECT_EQ(store->GetString("SaveAfterTurn"), "NO");
  // Skipping the menu, the game still speaks a language: the device's, else English.
  EXPECT_EQ(store->GetString("Language"), "EN");
  auto russian = platform::MakeMemoryStore();
  // V opens screen 2, where F1180 above opened 3.
  EXPECT_EQ(app::ChooseFirstScreen(*russian, app::NewGameChoice{"V", 1, true}, error,
                                   platform::SystemLanguage::kRussian),
            2);
  EXPECT_EQ(russian->GetString("Language"), "RU");
  EXPECT_EQ(store->GetString("AdAllowed"), "YES");
}

}  // namespace
