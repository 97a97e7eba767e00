#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

struct RunResult {
  int exit_code;
  std::string out;
  std::string err;
};

// Runs the real program on a script with the fixture map, as tests outside the repository do.
RunResult RunProgram(const std::string& script) {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / ("marchlands-events-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path script_path = dir / "script.txt", err_path = dir / "err.txt";
  std::ofstream(script_path) << script;
  const std::string cmd = std::string(MARCHLANDS_BINARY) + " --headless --data " +
                          MARCHLANDS_TEST_FIXTURES + "/mini " + script_path.string() + " 2>" +
                          err_path.string();
  RunResult r{};
  FILE* pipe = popen(cmd.c_str(), "r");
  std::array<char, 4096> buf;
  for (size_t n; (n = fread(buf.data(), 1, buf.size(), pipe)) > 0;) r.out.append(buf.data(), n);
  r.exit_code = WEXITSTATUS(pclose(pipe));
  std::ifstream err(err_path);
  r.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  fs::remove_all(dir);
  return r;
}

// A saved game whose last turn left two events: a peace offer and a war between two others.
const char* const kSavedGame =
    "store-string ScenarioID V\n"
    "store-string ScenarioOffOn OFF\n"
    "store-int PlayerID 1\n"
    "store-string SaveAfterTurn YES\n"
    "store-int CurrentingTurn 4\n"
    "store-int EvesCount 2\n"
    "store-string 0Eve_ID dopeace\n"
    "store-int 0DO_Country 2\n"
    "store-int 0Eve_A_1_CTR_ID -1\n"
    "store-string 1Eve_ID waragainstai\n"
    "store-int 1DO_Country -1\n"
    "store-int 1Eve_A_1_CTR_ID 3\n"
    "store-int 1Eve_P_1_CTR_ID 4\n"
    "store-string 1DO_Reason none\n"
    "open 2\n"
    "settle\n";

TEST(EventDriverTest, ListsTheStoredEventsAndTapSelectsOne) {
  std::string script = std::string(kSavedGame) + "tap-event 1\n";
  // The panels' answers are there by name and reach the selected event only.
  for (const char* answer :
       {"BUT_Join_A", "BUT_Join_P", "BUT_IgnoreWar", "BUT_OkWar", "BUT_AskAlliesHelp",
        "BUT_CallAllies", "BUT_DO_Accept", "BUT_DO_Reject", "BUT_DO_Continue", "BUT_NE_Accept"}) {
    script += std::string("call ") + answer + "\n";
  }
  const RunResult r = RunProgram(script + "dump\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto dump = nlohmann::json::parse(r.out);
  const auto& events = dump["events"];
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["Eve_ID"], "dopeace");
  EXPECT_EQ(events[0]["DO_Country"], 2);
  EXPECT_EQ(events[1]["Eve_ID"], "waragainstai");
  EXPECT_EQ(events[1]["Eve_A_1_CTR_ID"], 3);
  EXPECT_EQ(events[1]["Eve_P_1_CTR_ID"], 4);
  EXPECT_EQ(events[1]["DO_Reason"], "none");
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(events[i]["My_ID"], i);
    EXPECT_EQ(events[i]["Player_ID"], 1);
  }
  // The war was answered (ignored) and its entry hidden; the offer was not touched.
  EXPECT_EQ(events[0]["shown"], true);
  EXPECT_EQ(events[1]["shown"], false);
  EXPECT_EQ(dump["GeneralScr"]["SelectedEvent"], 1);
}

// Through the driver a tapped entry opens its panel and its buttons answer it: a peace offer
// from a country the player is not at war with cannot be accepted, only rejected.
TEST(EventDriverTest, TappedPanelsAreAnsweredByTheirButtons) {
  const RunResult refused =
      RunProgram(std::string(kSavedGame) + "tap-event 0\npress DO_But_Accept\n");
  EXPECT_EQ(refused.exit_code, 2);
  EXPECT_NE(refused.err.find("DO_But_Accept"), std::string::npos) << refused.err;

  const RunResult r = RunProgram(std::string(kSavedGame) +
                                 "tap-event 0\npress DO_But_Reject\n"
                                 "tap-event 1\npress WD_But_Ignore\ndump\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto dump = nlohmann::json::parse(r.out);
  EXPECT_EQ(dump["events"][0]["shown"], false);
  EXPECT_EQ(dump["events"][1]["shown"], false);
  EXPECT_EQ(dump["GeneralScr"]["C_Diplo_Peace_Rejected"][2], 4);
}

TEST(EventDriverTest, TappingAnEntryThatIsNotThereFails) {
  const RunResult r = RunProgram(std::string(kSavedGame) + "tap-event 2\ndump\n");
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.err, "error: line 17: tap-event 2: the event list has 2 entries\n");
}

}  // namespace
