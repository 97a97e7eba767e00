#include "app/driver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/first_screen.h"
#include "app/simple_bot.h"
#include "core/general_scr.h"
#include "diplomacy/country_scr.h"
#include "layout/campaign_screen.h"
#include "map/army_scr.h"
#include "map/region_scr.h"
#include "support/campaign_harness.h"

namespace {

struct RunResult {
  int exit_code;
  std::string out;
  std::string err;
};

// Runs the real program on a script, as tests outside the repository do.
RunResult RunProgram(const std::string& script, const std::string& extra_args = "") {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / ("marchlands-driver-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path script_path = dir / "script.txt", err_path = dir / "err.txt";
  std::ofstream(script_path) << script;
  const std::string cmd = std::string(MARCHLANDS_BINARY) + " --headless " + extra_args + " " +
                          script_path.string() + " 2>" + err_path.string();
  RunResult r{};
  FILE* pipe = popen(cmd.c_str(), "r");
  std::array<char, 4096> buf;
  for (size_t n; (n = fread(buf.data(), 1, buf.size(), pipe)) > 0;) r.out.append(buf.data(), n);
  const int status = pclose(pipe);
  r.exit_code = WEXITSTATUS(status);
  std::ifstream err(err_path);
  r.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  fs::remove_all(dir);
  return r;
}

TEST(DriverProgramTest, WritesAndDumpsTheStore) {
  const RunResult r = RunProgram(
      "# a new game's header\n"
      "store-string ScenarioID F1180\n"
      "store-string Note   two words # and a comment\n"
      "store-int PlayerID -3\n"
      "store-string Bad\xfe\xffKey \xc3\n"  // not UTF-8: written as U+FFFD
      "\n"
      "open 0\n"
      "settle\n"
      "dump\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto dump = nlohmann::json::parse(r.out);
  EXPECT_EQ(dump["screen"], 0);
  EXPECT_EQ(dump["store"]["ScenarioID"], "F1180");
  EXPECT_EQ(dump["store"]["Note"], "two words");
  EXPECT_EQ(dump["store"]["PlayerID"], -3);
  EXPECT_EQ(dump["store"]["Bad\uFFFD\uFFFDKey"], "\uFFFD");
  EXPECT_TRUE(dump["log"].is_array());
}

TEST(DriverProgramTest, TwoFingersZoomAndAWatchedVideoRewards) {
  std::string script =
      "store-string ScenarioID V\nstore-string ScenarioOffOn ON\nstore-int PlayerID 2\n"
      "store-string SaveAfterTurn NO\nstore-string AdAllowed YES\nstore-string Music OFF\n"
      "open 2\nsettle\ndump\n";
  // Fingers spreading 10 px each poll: one step every second poll.
  for (int i = 0; i <= 10; ++i) {
    script += "touch " + std::to_string(900 - 5 * i) + " 500 " + std::to_string(1100 + 5 * i) +
              " 500\nadvance 0.015\n";
  }
  script +=
      "touch-up\ndump\n"
      "ads ready\nadvance 30\npress ADs_Button\npress ADs_Choice[1]\npress ADs_WatchBut\n"
      "ads finish\ndump\n";
  const RunResult r = RunProgram(script);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  std::vector<nlohmann::json> dumps;
  // Each dump is one object closed by a brace alone on its line.
  for (size_t from = 0, end; (end = r.out.find("\n}\n", from)) != std::string::npos; from = end + 3)
    dumps.push_back(nlohmann::json::parse(r.out.substr(from, end + 3 - from)));
  ASSERT_EQ(dumps.size(), 3u);
  const double step = dumps[0]["GeneralScr"]["Map_CloseSizeAdding"];
  const double before = dumps[0]["CampaignLayout"]["MapContent_Scale"][0];
  const double after = dumps[1]["CampaignLayout"]["MapContent_Scale"][0];
  EXPECT_NEAR(after - before, 5 * step, 1e-4);
  EXPECT_EQ(dumps[1]["CampaignLayout"]["MapContent_Scale"][1], after);
  const int player = 2;
  EXPECT_EQ(dumps[2]["GeneralScr"]["Countries_Gold"][player].get<int>() -
                dumps[1]["GeneralScr"]["Countries_Gold"][player].get<int>(),
            150);
  EXPECT_FALSE(dumps[2]["ui"]["ADs_WatchBut"]["interactable"].get<bool>());
}

TEST(DriverProgramTest, FirstFailingCommandNamesItsLineAndExitsTwo) {
  struct Case {
    std::string script;
    std::string expected;
  };
  const Case cases[] = {
      {"open 0\n\n# fine so far\nfrobnicate 3\ndump\n",
       "error: line 4: unknown command: frobnicate"},
      {"store-int Gold lots\n", "error: line 1: store-int: not a 32-bit number: lots"},
      {"open 0\ncall No_Such_Operation\n",
       "error: line 2: call: unknown operation No_Such_Operation"},
      {"open 0\npress CH_Button_HireArmy\n",
       "error: line 2: press: no link named CH_Button_HireArmy"},
      {"open 7\n", "error: line 1: there is no screen 7 (screens are 0 to 4)"},
      {"advance -1\n", "error: line 1: advance: not a number of seconds: -1"},
      {"open 0\nadvance 3600\nadvance 1e7\n",
       "error: line 3: advance: at most 3600 seconds at a time, not 1e7"},
      {"touch 0 0 2e6 0\n", "error: line 1: touch: too far off the screen: 2e6"},
      // A line is bounded where it is read (standard input may never end one).
      {"dump /dev/null\nstore-string Long " + std::string(17 << 20, 'x') + "\n",
       "error: line 2: the line is longer than 16777216 bytes"},
  };
  for (const Case& c : cases) {
    const RunResult r = RunProgram(c.script);
    EXPECT_EQ(r.exit_code, 2) << c.script;
    EXPECT_EQ(r.err, c.expected + "\n") << c.script;
    EXPECT_EQ(r.out.find("\"screen\""), std::string::npos) << "nothing after the failure runs";
  }
}

TEST(DriverProgramTest, StoreFileKeepsWhatAScriptWrote) {
  namespace fs = std::filesystem;
  const fs::path store =
      fs::temp_directory_path() / ("marchlands-driver-store-" + std::to_string(::getpid()) + ".db");
  ASSERT_EQ(RunProgram("store-string Language RU\n", "--store " + store.string()).exit_code, 0);
  const RunResult r = RunProgram("dump\n", "--store " + store.string());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(nlohmann::json::parse(r.out)["store"]["Language"], "RU");
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(store.string() + suffix);
}

// A controller with one button, to drive `press`, `call` and the `ui` part of the dump.
class CounterController final : public platform::Controller {
 public:
  std::string_view ControllerName() const override { return "GeneralScr"; }
  void VisitLinks(ui::LinkVisitor& v) override { v("Counter_Button", button); }
  void RegisterOperations(std::map<std::string, platform::Operation>& ops) override {
    ops["But_Count"] = [this] { ++presses; };
  }
  void VisitFields(platform::FieldVisitor& v) override { v.Field("presses", presses); }
  ui::Ref<ui::Button> button;
  int32_t presses = 0;
};

class CounterScreen final : public platform::Screen {
 public:
  CounterScreen(const platform::Services& s, int n) : Screen(s, n) {
    ui::Button* b = scene().Create<ui::Button>(nullptr, "count");
    b->operation = "But_Count";
    b->color = {0.5f, 0.25f, 0, 1};
    scene().Create<ui::Text>(b, "label")->text = "Count";
    controller.button = b;
    AddController(&controller);
  }
  CounterController controller;
};

// A finger's tap through the driver: the dump says where a button is drawn, `tap` hits it there.
TEST(DriverProgramTest, TapHitsWhatTheDumpSaysIsThere) {
  const std::string data = std::string(MARCHLANDS_TEST_FIXTURES) + "/mini";
  const std::string start =
      "store-string ScenarioID F1180\nstore-string ScenarioOffOn OFF\nstore-int PlayerID 1\n"
      "store-string SaveAfterTurn NO\nstore-int CurrentingTurn 1\nopen 3\nsettle\ntap-region 1\n";
  const RunResult opened = RunProgram(start + "dump\n", "--data " + data);
  ASSERT_EQ(opened.exit_code, 0) << opened.err;
  const nlohmann::json dump = nlohmann::json::parse(opened.out);
  EXPECT_EQ(dump["GeneralScr"]["SelectedRegion"], 1);
  EXPECT_EQ(dump["ui"]["CH_Panel"]["shown"], true);
  const nlohmann::json rect = dump["ui"]["CH_Button_ClosePanel"]["rect"];
  ASSERT_EQ(rect.size(), 4u);
  const float x = rect[0].get<float>() + rect[2].get<float>() / 2,
              y = rect[1].get<float>() + rect[3].get<float>() / 2;
  const RunResult tapped = RunProgram(
      start + "tap " + std::to_string(x) + " " + std::to_string(y) + "\ndump\n", "--data " + data);
  ASSERT_EQ(tapped.exit_code, 0) << tapped.err;
  EXPECT_EQ(nlohmann::json::parse(tapped.out)["ui"]["CH_Panel"]["shown"], false);
  // Taps on what is not there are errors, not silent successes.
  for (const char* bad : {"tap-army 0", "tap-marker 2", "tap 5000 10"}) {
    const RunResult r = RunProgram(start + bad + "\n", "--data " + data);
    EXPECT_EQ(r.exit_code, 2) << bad;
    EXPECT_NE(r.err.find("error: line 9: "), std::string::npos) << r.err;
  }
}

// A PNG's width and height, from its header.
std::pair<int, int> PngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  auto be32 = [&head](int at) {
    return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
  };
  return {be32(16), be32(20)};
}

// `window` lays the screen out as the window app does at that size: the reference frame's rects
// stay where a `tap` finds them, `px_rect` and `font_px` follow the window's pixels, the
// screenshot is the window's picture, and a screenshot at another size leaves the layout alone.
TEST(DriverProgramTest, WindowLaysTheScreenOutAtThatShape) {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / ("marchlands-window-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string shot = (dir / "shot.png").string(), other = (dir / "other.png").string();
  auto run = [&](const std::string& window, const std::string& rest) {
    const RunResult r = RunProgram(
        window +
        "store-string ScenarioID F1180\nstore-string ScenarioOffOn OFF\n"
        "store-int PlayerID 1\nstore-string SaveAfterTurn NO\nstore-int CurrentingTurn 1\n"
        "open 3\nsettle\ntap-region 1\n" +
        rest);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    std::vector<nlohmann::json> dumps;
    for (size_t from = 0, end; (end = r.out.find("\n}\n", from)) != std::string::npos;
         from = end + 3)
      dumps.push_back(nlohmann::json::parse(r.out.substr(from, end + 3 - from)));
    return dumps;
  };
  const auto plain = run("", "dump\nscreenshot " + shot + "\n");
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0]["window"], (nlohmann::json{{"w", 1920}, {"h", 1080}, {"scale", 1.0}}));
  EXPECT_EQ(PngSize(shot), std::make_pair(1920, 1080));
  const nlohmann::json& close = plain[0]["ui"]["CH_Button_ClosePanel"];
  EXPECT_EQ(close["px_rect"], close["rect"]);

  // Twice the pixels each way: the same layout, drawn twice as large.
  const auto big = run("window 3840 2160\n", "dump\nscreenshot " + shot + "\n");
  ASSERT_EQ(big.size(), 1u);
  EXPECT_EQ(big[0]["window"], (nlohmann::json{{"w", 3840}, {"h", 2160}, {"scale", 2.0}}));
  EXPECT_EQ(PngSize(shot), std::make_pair(3840, 2160));
  int texts = 0;
  for (const auto& [name, entry] : plain[0]["ui"].items()) {
    if (entry.is_null()) continue;
    const nlohmann::json& twice = big[0]["ui"][name];
    EXPECT_EQ(twice["rect"], entry["rect"]) << name;
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(twice["px_rect"][i].get<double>(), 2 * entry["rect"][i].get<double>(), 0.01)
          << name;
    if (entry["text"].is_null()) continue;
    ++texts;
    EXPECT_NEAR(twice["font_px"].get<int>(), 2 * entry["font_px"].get<int>(), 1) << name;
  }
  EXPECT_GT(texts, 20);

  // A phone held upright: the root is as wide as the frame is high and taller than wide; the
  // panel's close button, found by its rect, closes it; a screenshot at another size changes
  // nothing the dump sees, and the window's own picture is the window's size.
  const std::string upright = "window 1080 2400\n";
  const auto tall =
      run(upright, "dump\nscreenshot " + other + " 1920 1080\ndump\nscreenshot " + shot + "\n");
  ASSERT_EQ(tall.size(), 2u);
  EXPECT_EQ(tall[0]["window"], (nlohmann::json{{"w", 1080}, {"h", 2400}, {"scale", 1.0}}));
  EXPECT_EQ(tall[1], tall[0]);
  EXPECT_EQ(PngSize(other), std::make_pair(1920, 1080));
  EXPECT_EQ(PngSize(shot), std::make_pair(1080, 2400));
  const nlohmann::json& r = tall[0]["ui"]["CH_Button_ClosePanel"]["rect"];
  EXPECT_LE(r[0].get<double>() + r[2].get<double>(), 1080);
  const auto tapped =
      run(upright, "tap " + std::to_string(r[0].get<double>() + r[2].get<double>() / 2) + " " +
                       std::to_string(r[1].get<double>() + r[3].get<double>() / 2) + "\ndump\n");
  ASSERT_EQ(tapped.size(), 1u);
  EXPECT_EQ(tapped[0]["ui"]["CH_Panel"]["shown"], false);
  fs::remove_all(dir);

  for (const char* bad : {"window 100 100\n", "window 720 9000\n", "window 720 x\n"}) {
    const RunResult e = RunProgram(bad);
    EXPECT_EQ(e.exit_code, 2);
    EXPECT_NE(e.err.find("error: line 1: window: a window is 320 to 8192 pixels wide"),
              std::string::npos)
        << e.err;
  }
  EXPECT_EQ(RunProgram("window 720\n").err, "error: line 1: usage: window W H\n");
}

// The player's diplomacy through the driver: the bar opens the panel, a slot chooses Scotland, the
// war act answers on the panel and opens the war; an act's button cannot be pressed while the
// panel is closed.
TEST(DriverProgramTest, DiplomacyThroughThePanelsButtons) {
  const std::string data = std::string(MARCHLANDS_TEST_FIXTURES) + "/mini";
  const std::string start =
      "store-string Language EN\nstore-string ScenarioID F1180\nstore-string ScenarioOffOn OFF\n"
      "store-int PlayerID 1\nstore-string SaveAfterTurn NO\nstore-int CurrentingTurn 1\n"
      "open 3\nsettle\n";
  // The war button asks first: nothing is declared until the question's Yes.
  const std::string war =
      "press Mini_Diplomacy_But\npress DIP_CountryFlags_Main[2]\npress DIP_But_War_B\n";
  const RunResult asked = RunProgram(start + war + "dump\n", "--data " + data);
  ASSERT_EQ(asked.exit_code, 0) << asked.err;
  const nlohmann::json question = nlohmann::json::parse(asked.out);
  EXPECT_EQ(question["countries"][1]["C_Wars"][3], "NO");
  EXPECT_EQ(question["ui"]["Confirm_Panel"]["shown"], true);
  EXPECT_EQ(question["ui"]["Confirm_Yes"]["shown"], true);
  EXPECT_EQ(question["ui"]["Confirm_No"]["shown"], true);
  EXPECT_NE(
      question["ui"]["Confirm_Text"]["text"].get<std::string>().find(
          "Declare war on " + question["GeneralScr"]["Countries_Names"][3].get<std::string>()),
      std::string::npos);
  const RunResult no = RunProgram(start + war + "press Confirm_No\ndump\n", "--data " + data);
  ASSERT_EQ(no.exit_code, 0) << no.err;
  const nlohmann::json kept = nlohmann::json::parse(no.out);
  EXPECT_EQ(kept["countries"][1]["C_Wars"][3], "NO");
  EXPECT_EQ(kept["ui"]["Confirm_Panel"]["shown"], false);

  const RunResult r = RunProgram(start + war + "press Confirm_Yes\ndump\n", "--data " + data);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const nlohmann::json dump = nlohmann::json::parse(r.out);
  EXPECT_EQ(dump["ui"]["Confirm_Panel"]["shown"], false);
  EXPECT_EQ(dump["GeneralScr"]["DIP_SelectedCountry"], 3);
  EXPECT_EQ(dump["countries"][3]["C_Wars"][1], "YES");
  EXPECT_EQ(dump["countries"][1]["C_Wars"][3], "YES");
  EXPECT_EQ(dump["ui"]["DIP_TheirDecidesion_T"]["text"], "Accepted");
  EXPECT_EQ(dump["ui"]["DIP_But_Peace_B"]["shown"], true);
  EXPECT_EQ(dump["ui"]["DIP_But_War_B"]["shown"], false);
  EXPECT_EQ(dump["events"].back()["Eve_ID"], "waragainstaifromplayer");

  // The operation itself, as a script calls it, acts at once.
  const RunResult called =
      RunProgram(start +
                     "press Mini_Diplomacy_But\npress DIP_CountryFlags_Main[2]\n"
                     "call DIP_But_WarPeace\ndump\n",
                 "--data " + data);
  ASSERT_EQ(called.exit_code, 0) << called.err;
  EXPECT_EQ(nlohmann::json::parse(called.out)["countries"][1]["C_Wars"][3], "YES");

  const RunResult closed = RunProgram(start + "press DIP_But_Gift50_B\n", "--data " + data);
  EXPECT_EQ(closed.exit_code, 2);
  EXPECT_NE(closed.err.find("is not shown"), std::string::npos) << closed.err;
}

// While the end of turn runs, what a player could not do the script cannot do either: a second
// end of turn begun by `call` inside the first would count the turn twice.
// While the computer plays, a key fails as a tap does; a call still runs its operation (scripts
// set situations up by name), but the end of turn called inside the running one is not played a
// second time.
TEST(DriverProgramTest, KeysFailWhileInputIsBlockedAndTheTurnRunsOnce) {
  const std::string data = std::string(MARCHLANDS_TEST_FIXTURES) + "/mini";
  const std::string start =
      "store-string ScenarioID F1180\nstore-string ScenarioOffOn OFF\nstore-int PlayerID 1\n"
      "store-string SaveAfterTurn NO\nstore-int CurrentingTurn 1\nopen 3\nsettle\n"
      "press TheNextButton\n";
  const RunResult key = RunProgram(start + "key enter\n", "--data " + data);
  EXPECT_EQ(key.exit_code, 2);
  EXPECT_EQ(key.err, "error: line 9: key: input is blocked\n");
  const RunResult inside = RunProgram(start + "call TheNext_Act\nsettle\ndump\n", "--data " + data);
  ASSERT_EQ(inside.exit_code, 0) << inside.err;
  EXPECT_EQ(nlohmann::json::parse(inside.out)["GeneralScr"]["CurrentingTurn"], 2);
  const RunResult r =
      RunProgram(start + "settle\ncall TheNext_Act\nsettle\ndump\n", "--data " + data);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(nlohmann::json::parse(r.out)["GeneralScr"]["CurrentingTurn"], 3);
}

TEST(DriverTest, PressChecksShownAndInteractiveAndDumpListsLinks) {
  std::string error;
  std::unique_ptr<app::Driver> driver = app::Driver::Create({}, error);
  ASSERT_TRUE(driver) << error;
  // A test screen in an App that shares the driver's backends.
  platform::App test_app(driver->app().services(),
                         [](const platform::Services& s, int n, std::string&) {
                           return std::unique_ptr<platform::Screen>(new CounterScreen(s, n));
                         });
  ASSERT_TRUE(test_app.OpenNow(2, error));
  auto* screen = static_cast<CounterScreen*>(test_app.screen());
  ui::Button* button = screen->controller.button.Get();

  EXPECT_TRUE(screen->RunOperation("But_Count"));
  EXPECT_FALSE(screen->RunOperation("But_Nothing"));
  EXPECT_EQ(screen->FindLink("Counter_Button"), button);
  button->interactable = false;
  screen->TapPoint({1, 1});  // a tap on a button that is not interactive does nothing
  button->interactable = true;
  button->rect.size = {10, 10};
  screen->TapPoint({1, 1});
  EXPECT_EQ(screen->controller.presses, 2);
}

}  // namespace

namespace {

std::string RunAutoplay(const std::string& args) {
  const std::string cmd = std::string(MARCHLANDS_BINARY) + " --autoplay " + args + " 2>&1";
  std::string out;
  FILE* pipe = popen(cmd.c_str(), "r");
  std::array<char, 4096> buf;
  for (size_t n; (n = fread(buf.data(), 1, buf.size(), pipe)) > 0;) out.append(buf.data(), n);
  EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 0) << out;
  return out;
}

TEST(AutoplayTest, PrintsALinePerTurnAndASummaryAndReplaysWithTheSameSeed) {
  const std::string first = RunAutoplay("V --turns 4 --seed 11");
  EXPECT_EQ(first, RunAutoplay("V --turns 4 --seed 11"));
  std::istringstream lines(first);
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  ASSERT_EQ(all.size(), 5u) << first;
  EXPECT_EQ(all[0].rfind("turn 1: regions ", 0), 0u) << all[0];
  EXPECT_EQ(all[3].rfind("turn 4: regions ", 0), 0u) << all[3];
  EXPECT_EQ(all[4].rfind("summary: 4 turns, ", 0), 0u) << all[4];
}

// With --store the autoplay's game is saved in that file every turn, where the window continues it.
TEST(AutoplayTest, WithAStoreTheGameIsSavedThereEveryTurn) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("marchlands-autoplay-" + std::to_string(::getpid()) + ".db");
  const std::string plain = RunAutoplay("F1180 --turns 3 --seed 4");
  EXPECT_EQ(RunAutoplay("F1180 --turns 3 --seed 4 --store " + path.string()), plain);
  {
    auto store = platform::OpenSqliteStore(path.string(), [](const std::string&) {});
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("ScenarioID"), "F1180");
    EXPECT_EQ(store->GetString("SaveAfterTurn"), "YES");
    EXPECT_EQ(store->GetInt("CurrentingTurn"), 4);
  }
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
}

// With --all-computer the watched country plays too, so the game differs from the one in which it
// only ends turns, and the summary counts the wars begun and ended.
TEST(AutoplayTest, AllComputerRunsTheWatchedCountry) {
  const std::string watched = RunAutoplay("R --turns 40 --seed 5 --player 1");
  const std::string played = RunAutoplay("R --turns 40 --seed 5 --player 1 --all-computer");
  EXPECT_NE(watched, played);
  EXPECT_NE(played.find(", wars started "), std::string::npos) << played;
}

// The simple strategy plays through the player's buttons: a press the game refuses fails the run
// (exit 2), so a whole game in each campaign shows that it only does what a player could. It hires
// an army, takes land, and replays the same with the same seed.
TEST(AutoplayTest, TheSimpleStrategyPlaysThroughThePlayersButtons) {
  for (const char* game : {"V --player 3", "F1180 --player 2", "R --player 4"}) {
    SCOPED_TRACE(game);
    const std::string args = std::string(game) + " --turns 60 --seed 2 --bot simple";
    const std::string out = RunAutoplay(args);
    EXPECT_EQ(out, RunAutoplay(args));
    const size_t army = out.find("bot: first army in turn ");
    ASSERT_NE(army, std::string::npos) << out;
    EXPECT_GT(std::stoi(out.substr(army + 24)), 0) << out;
    EXPECT_NE(out, RunAutoplay(std::string(game) + " --turns 60 --seed 2"));
    // Land changed hands.
    EXPECT_EQ(out.find(" 0 regions changed hands"), std::string::npos) << out;
  }
}

}  // namespace

namespace {

// The Vikings' landing army in Northumbria, or on their Scottish allies' land. An English army next
// door that would beat it sends it aside, so that the garrison defends; an English army too far to
// strike leaves it where it is. With no way to the front through its own land, a full army marches
// through its allies'.
TEST(SimpleStrategyTest, ArmiesStandAsideForTheGarrisonAndMarchThroughAlliedLand) {
  constexpr int kNorthumbria = 0, kJorvik = 2, kMercia = 5, kStrathclyde = 25, kLothian = 26,
                kGalloway = 27;
  struct Case {
    int vikings_at, troops, english_at, ends_at;
  } const cases[] = {
      {kNorthumbria, 175, kJorvik, kLothian},
      {kNorthumbria, 175, kMercia, kNorthumbria},
      {kGalloway, 250, kMercia, kStrathclyde},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vikings_at << " " << c.english_at);
    std::string error;
    app::RunOptions run;
    run.seed = 3;
    run.watched = false;
    run.data_dir = testing_support::RealData();
    auto driver = app::Driver::Create(run, error);
    ASSERT_TRUE(driver) << error;
    platform::App& a = driver->app();
    ASSERT_TRUE(app::WriteNewGame(*a.services().store, {"V", 0, true}, error)) << error;
    a.services().store->SetString("Language", "EN");
    ASSERT_TRUE(a.OpenNow(app::CampaignScreenNumber("V"), error) && a.Settle(600, error)) << error;
    GeneralScr& g = static_cast<layout::CampaignScreen*>(a.screen())->general();
    ASSERT_EQ(g.Region(kNorthumbria)->Reg_Owner, 0);
    ArmyScr* vikings = g.Region(kNorthumbria)->Army();
    ASSERT_TRUE(vikings);
    if (c.vikings_at != kNorthumbria) vikings->RelocateTo(*g.Region(c.vikings_at));
    vikings->Arm_Troops = c.troops;
    vikings->Arm_MovementCounts = 1;
    RegionScr* english = g.Region(c.english_at);
    ASSERT_EQ(english->Reg_Owner, 1);
    if (!english->Army()) english->MakeArmy();
    english->Army()->Arm_Troops = 250;
    ASSERT_TRUE(g.Country(0)->AtWar(1));
    for (int k : {kStrathclyde, kLothian, kGalloway}) ASSERT_EQ(g.Region(k)->Reg_Owner, 3);
    ASSERT_TRUE(g.Country(3)->Allied(0));

    app::SimpleBot bot(*driver, g);
    ASSERT_EQ(bot.PlayTurn(), "");
    EXPECT_EQ(g.Region(c.ends_at)->Army(), vikings);
    if (c.ends_at != c.vikings_at) {
      EXPECT_EQ(g.Region(c.vikings_at)->Army(), nullptr);
    }
  }
}

}  // namespace
