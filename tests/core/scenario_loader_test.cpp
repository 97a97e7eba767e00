/*
 * Tests the scenario loader by running JSON documents through it, good and broken. Most tests
 * begin with Fixture(), a small valid scenario V, change it in memory, and let LoadError() write
 * it to a temporary file and hand back the loader's message. The unchanged fixture is loaded too,
 * so a refusal in the table of broken cases comes from the one change that case makes. Other tests
 * rewrite one file between loads, parse raw text without a file, and run the game's binary
 * headless on a broken data folder to follow the message out to its error stream.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "core/scenario_data.h"
#include "support/campaign_harness.h"

namespace {

using Json = nlohmann::json;

// Reads the file anew at each call, so a caller may alter the returned document without affecting
// other tests. A missing or malformed fixture makes parse throw, which fails the test that asked
// for it.
Json Fixture() {
  std::ifstream in(testing_support::FixtureData() + "/scenarios/V.json");
  return Json::parse(in);
}

// Sends a document through the real file path of the loader: dump to a temporary file, load,
// remove. An empty result means the file was accepted; otherwise it is the loader's message. The
// process id in the name keeps test processes running side by side off each other's file.
std::string LoadError(const Json& doc) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("marchlands-broken-" + std::to_string(::getpid()) + ".json");
  // The unnamed stream closes at the end of this statement, so the text is fully on disk before
  // the loader opens it.
  std::ofstream(path) << doc.dump();
  ScenarioData data;
  std::string error;
  const bool ok = LoadScenarioFile(path.string(), data, error);
  std::filesystem::remove(path);
  return ok ? "" : error;
}

TEST(ScenarioLoaderTest, FixtureAndRealFilesLoad) {
  // The baseline for the broken cases below: the fixture must still load after being parsed and
  // dumped again.
  EXPECT_EQ(LoadError(Fixture()), "");
  for (const char* name : {"V", "F1180", "R", "tutorial"}) {
    ScenarioData data;
    std::string error;
    EXPECT_TRUE(LoadScenarioFile(ScenarioPath(testing_support::RealData(), name), data, error))
        << error;
  }
}

// A file read again is what it says now: a changed value is seen and a broken file refused, even
// where the loader keeps what it parsed from the same file before.
TEST(ScenarioLoaderTest, AFileReadAgainIsReadAsItNowStands) {
  // One path serves all four loads, because the point is what happens when the same name is read
  // with different contents.
  const auto path = std::filesystem::temp_directory_path() /
                    ("marchlands-again-" + std::to_string(::getpid()) + ".json");
  Json doc = Fixture();
  const auto load = [&](const Json& d, ScenarioData& data, std::string& error) {
    // Opening the stream truncates the file, so nothing of the earlier document is left behind a
    // shorter new one.
    std::ofstream(path) << d.dump();
    return LoadScenarioFile(path.string(), data, error);
  };
  // Each load fills its own ScenarioData, so a value seen in one cannot be left over from another.
  ScenarioData first, again, changed, broken;
  std::string error;
  ASSERT_TRUE(load(doc, first, error)) << error;
  // The contents are unchanged here, so a result the loader kept from the first read would still
  // be right; the next load is the one where it would be stale.
  ASSERT_TRUE(load(doc, again, error)) << error;
  EXPECT_EQ(again.regions.size(), first.regions.size());
  EXPECT_EQ(again.regions[2].Reg_Owner, first.regions[2].Reg_Owner);
  // Adding 1 modulo 5 gives an owner that differs from the old one yet stays a valid index: 3
  // becomes 4, and 4 wraps to 0.
  doc["regions"][2]["Reg_Owner"] = (first.regions[2].Reg_Owner + 1) % 5;
  ASSERT_TRUE(load(doc, changed, error)) << error;
  EXPECT_EQ(changed.regions[2].Reg_Owner, (first.regions[2].Reg_Owner + 1) % 5);
  // 5 is the first value past the valid indices 0 to 4. The same file loaded a moment ago, so an
  // earlier success must not carry it through.
  doc["regions"][2]["Reg_Owner"] = 5;
  EXPECT_FALSE(load(doc, broken, error));
  EXPECT_NE(error.find("Reg_Owner"), std::string::npos) << error;
  std::filesystem::remove(path);
}

// A ring of n points around (100, 100).
Json Ring(int n) {
  // Starting from an explicit array makes n = 0 an empty list and not a JSON null.
  Json ring = Json::array();
  // The points repeat after 35 steps, since x cycles through 7 values and y through 5. The size
  // cases need only the number of points, not a sensible shape.
  for (int i = 0; i < n; ++i) ring.push_back({100 + i % 7, 100 + i % 5});
  return ring;
}

// Table of single breakages, each with the text that must appear in the refusal. Messages name the
// item by index, and regions also by name, then the field, so that whoever edits a scenario can
// find the spot. To cover a new rule, add a row with one change to the fixture.
TEST(ScenarioLoaderTest, EachBrokenFileIsRefusedNamingItemAndField) {
  struct Case {
    const char* what;
    // Alters the fresh fixture in place. It should break one rule only, or the loader may report a
    // different fault from the one expected.
    std::function<void(Json&)> breakage;
    const char* message;  // expected after the file name
  };
  const Case cases[] = {
      {"same colours",
       [](Json& d) {
         // Both countries are valid on their own; the message blames the later one, 3, and points
         // back to 1.
         d["countries"][3]["Countries_Colors"] = d["countries"][1]["Countries_Colors"];
       },
       "country 3: Countries_Colors: the same colour as country 1"},
      {"owner out of range", [](Json& d) { d["regions"][2]["Reg_Owner"] = 5; },
       "region 2 (Shire 2): Reg_Owner: must be a country index 0 to 4"},
      {"rightful owner negative", [](Json& d) { d["regions"][4]["Reg_TrulyOwner"] = -1; },
       "region 4 (Shire 4): Reg_TrulyOwner: must be a country index 0 to 4"},
      {"id not position", [](Json& d) { d["regions"][1]["Reg_ID"] = 7; },
       "region 1 (Shire 1): Reg_ID: must equal the region's position 1"},
      {"four slots", [](Json& d) { d["regions"][0]["Reg_Build_Count"] = 4; },
       "region 0 (Shire 0): Reg_Build_Count: must be 2 or 3"},
      {"negative limit", [](Json& d) { d["regions"][5]["Reg_GarrisonLimit"] = -10; },
       "region 5 (Shire 5): Reg_GarrisonLimit: must not be negative"},
      {"neighbour out of range", [](Json& d) { d["regions"][3]["Neighbors_IMG"].push_back(6); },
       "region 3 (Shire 3): Neighbors_IMG: 6 is not a region index"},
      {"small armies", [](Json& d) { d["army_template"]["Arm_TroopsLimit"] = 100; },
       "army_template: Arm_TroopsLimit: must be above 100"},
      {"no landing",
       [](Json& d) {
         // One region left marked would satisfy the rule, so the mark is taken from all of them.
         for (auto& r : d["regions"]) r["Able_For_Counquer"] = false;
       },
       "regions: scenario V needs at least one region marked Able_For_Counquer"},
      {"zoom upside down", [](Json& d) { d["zoom"]["Map_Min_Scale"] = 2.5; },
       "zoom: Map_V_Size: the largest scale must be above Map_Min_Scale"},
      {"green marker",
       [](Json& d) {
         d["look"]["MyBlue"] = Json::array({0, 1, 0, 1});
       },
       "look: MyBlue: a resting marker tint must not be pure green"},
      {"free price", [](Json& d) { d["tuning"]["Price_For_Army"] = 0; },
       "tuning: Price_For_Army: must be positive"},
      {"unknown building", [](Json& d) { d["regions"][0]["Reg_Build_2"] = "Farm"; },
       "region 0 (Shire 0): Reg_Build_2: must be \"Null\", \"Bake\", \"Mine\" or \"Camp\""},
      {"missing field", [](Json& d) { d["regions"][2].erase("Profit_From_Mine"); },
       "region 2 (Shire 2): Profit_From_Mine: missing"},
      {"wrong type", [](Json& d) { d["tuning"]["Limit_of_Gold"] = "lots"; },
       "tuning: Limit_of_Gold: must be a whole number"},
      {"flag value", [](Json& d) { d["start"]["relations"][1]["C_Wars"][2] = "MAYBE"; },
       "start: relations[1]: C_Wars: entries must be \"YES\" or \"NO\""},
      {"attitude below -100", [](Json& d) { d["start"]["relations"][1]["C_Attitude"][2] = -101; },
       "start: relations[1]: C_Attitude: attitudes lie between -100 and 100"},
      {"attitude above 100", [](Json& d) { d["start"]["relations"][3]["C_Attitude"][0] = 101; },
       "start: relations[3]: C_Attitude: attitudes lie between -100 and 100"},
      {"four countries", [](Json& d) { d["countries"].erase(4); },
       "countries: there must be five countries"},
      {"army above the limit", [](Json& d) { d["regions"][1]["InnedArmy_Troops"] = 251; },
       "region 1 (Shire 1): InnedArmy_Troops: must not exceed the army template's Arm_TroopsLimit "
       "250"},
      {"overflowing yields", [](Json& d) { d["regions"][0]["Profit_From_Mine"] = 2147483000; },
       "tuning: Limit_of_Gold with a turn's yields and trade over the whole map reaches "
       "2147486275, beyond the "
       "32-bit range"},
      {"overflowing trade", [](Json& d) { d["tuning"]["Profit_For_Tradeing_Food"] = 100000000; },
       "tuning: Limit_of_Food with a turn's yields and trade over the whole map reaches"},
      {"moves backwards", [](Json& d) { d["army_template"]["Arm_MovementCounts"] = -3; },
       "army_template: Arm_MovementCounts: must not be negative"},
      {"negative stock", [](Json& d) { d["start"]["Countries_Food"][2] = -1; },
       "start: Countries_Food: a starting stock must not be negative"},
      {"one-way neighbour", [](Json& d) { d["regions"][3]["Neighbors_IMG"].push_back(5); },
       "region 3 (Shire 3): Neighbors_IMG: 5 is listed, but region 5 does not list 3"},
      {"sea crossing off the border",
       [](Json& d) { d["regions"][0]["sea_neighbours"] = Json::array({4}); },
       "region 0 (Shire 0): sea_neighbours: 4 is not among Neighbors_IMG"},
      {"border to nowhere",
       [](Json& d) { d["borders"] = Json::parse(R"([{"regions": [0, 999], "line": []}])"); },
       "borders[0]: regions: 999 is not a region index"},
      {"border of no regions",
       [](Json& d) { d["borders"] = Json::parse(R"([{"line": [[0, 0], [1, 1]]}])"); },
       "borders[0]: regions: missing"},
      {"border line of words",
       [](Json& d) { d["borders"] = Json::parse(R"([{"regions": [0, 1], "line": ["a"]}])"); },
       "borders[0]: line[0]: must be a point [x, y]"},
      {"borders not a list", [](Json& d) { d["borders"] = 5; }, "borders: must be a list"},
      {"sea link to nowhere",
       [](Json& d) {
         // The end "a" is a valid region here, so the complaint must fall on "b".
         d["sea_links"] = Json::parse(R"([{"a": 0, "b": 999, "from": [0, 0], "to": [1, 1]}])");
       },
       "sea_links[0]: b: 999 is not a region index"},
      {"sea link without an end",
       [](Json& d) { d["sea_links"] = Json::parse(R"([{"a": 0, "from": [0, 0], "to": [1, 1]}])"); },
       "sea_links[0]: b: missing"},
      // Picture names name pictures of the game's data, nothing else.
      {"flag outside the data",
       [](Json& d) { d["countries"][1]["Countries_Flags"] = "../../../../../../etc/passwd"; },
       "country 1: Countries_Flags: \"../../../../../../etc/passwd\" is not a picture name: flags/ "
       "and a name of at most 64 letters, digits, _ and -"},
      {"flag in a folder of its own",
       [](Json& d) { d["countries"][0]["Countries_Flags"] = "flags/x/../../ui/app_icon"; },
       "country 0: Countries_Flags: \"flags/x/../../ui/app_icon\" is not a picture name"},
      {"building mark by an absolute path",
       [](Json& d) { d["countries"][2]["Countries_Buildings"] = "/etc/hostname"; },
       "country 2: Countries_Buildings: \"/etc/hostname\" is not a picture name: buildings/"},
      {"flag in the buildings' folder",
       [](Json& d) { d["countries"][3]["Countries_Flags"] = "buildings/V_3"; },
       "country 3: Countries_Flags: \"buildings/V_3\" is not a picture name"},
      // Every list is bounded where it is read, well above what a real map draws.
      {"an outline too long",
       [](Json& d) { d["regions"][0]["polygons"] = Json::array({Json::array({Ring(20001)})}); },
       "region 0 (Shire 0): polygons[0][0]: an outline has at most 20000 points, not 20001"},
      {"too many outlines",
       [](Json& d) {
         // 257 is one more than allowed. At three points each they add up to 771 points, far below
         // the region's limit of 50000, so only the number of outlines can be at fault.
         d["regions"][2]["polygons"] = Json::array();
         for (int i = 0; i < 257; ++i)
           d["regions"][2]["polygons"].push_back(Json::array({Ring(3)}));
       },
       "region 2 (Shire 2): polygons: at most 256 outlines"},
      {"a region of too many points",
       [](Json& d) {
         // Each ring has exactly the 20000 points one outline may have, so it passes by itself;
         // together they make 60000, over 50000. The rings are spread over two polygons, so the
         // total has to be taken across polygons as well as within one.
         d["regions"][1]["polygons"] =
             Json::array({Json::array({Ring(20000), Ring(20000)}), Json::array({Ring(20000)})});
       },
       "region 1 (Shire 1): polygons: at most 50000 points in all"},
      {"a background of too many outlines",
       [](Json& d) {
         // 2001 outlines of three points make 6003 points, well inside the background's limit of
         // 100000, which leaves the outline count as the only breach.
         d["background"] = Json::array();
         for (int i = 0; i < 2001; ++i) d["background"].push_back(Json::array({Ring(3)}));
       },
       "background: at most 2000 outlines"},
      {"a background of too many points",
       [](Json& d) {
         // Six full outlines make 120000 points. Five would come to exactly 100000, the most that
         // is allowed.
         d["background"] = Json::array();
         for (int i = 0; i < 6; ++i) d["background"].push_back(Json::array({Ring(20000)}));
       },
       "background: at most 100000 points in all"},
      {"too many regions",
       [](Json& d) {
         // The fixture's own six regions plus 1001 copies give the 1007 in the message. The copies
         // also repeat region 0's Reg_ID, which breaks the position rule, yet the message expected
         // is the one about the count.
         for (int i = 0; i < 1001; ++i) d["regions"].push_back(d["regions"][0]);
       },
       "regions: at most 1000 entries, not 1007"},
      {"too many borders",
       [](Json& d) {
         d["borders"] = Json::array();
         for (int i = 0; i < 10001; ++i)
           d["borders"].push_back(Json::parse(R"({"regions": [0, 1], "line": [[0, 0], [1, 1]]})"));
       },
       "borders: at most 10000 entries, not 10001"},
      {"a border line too long",
       [](Json& d) {
         // Nested braces whose entries are pairs led by a string become a JSON object, so this is
         // a list holding one border with a valid pair of regions and a line one point too long.
         d["borders"] = Json::array({{{"regions", {0, 1}}, {"line", Ring(20001)}}});
       },
       "borders[0]: line: at most 20000 entries, not 20001"},
      {"too many sea links",
       [](Json& d) {
         d["sea_links"] = Json::array();
         for (int i = 0; i < 1001; ++i) {
           d["sea_links"].push_back(
               Json::parse(R"({"a": 0, "b": 1, "from": [0, 0], "to": [1, 1]})"));
         }
       },
       "sea_links: at most 1000 entries, not 1001"},
      {"too many look colours",
       [](Json& d) {
         // The number in the key keeps the names distinct; equal keys would overwrite one another.
         // The 257 added colours exceed 256 by themselves, however many the fixture has.
         for (int i = 0; i < 257; ++i) d["look"]["Extra" + std::to_string(i)] = {0, 0, 0, 1};
       },
       "look: at most 256 colours"},
  };
  for (const Case& c : cases) {
    // A new copy for each case, so that one breakage does not leak into the next.
    Json doc = Fixture();
    c.breakage(doc);
    const std::string error = LoadError(doc);
    // Checks that the message leads from the file name to the fault. A file wrongly accepted gives
    // an empty string, which fails here and is reported under the case's name.
    EXPECT_NE(error.find(".json: "), std::string::npos) << c.what << ": " << error;
    // A search and not a comparison, because some rows give only the telling part of a longer
    // message.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
  }
}

TEST(ScenarioLoaderTest, NotJsonAndMissingFilesAreNamed) {
  ScenarioData data;
  std::string error;
  const std::pair<const char*, const char*> texts[] = {
      {"{\n  \"format\": 1,\n  \"scenario\": tru\n}",
       "V.json: not valid JSON at line 3, column 18: "},
      {"{\"format\": 1,", "V.json: not valid JSON at line 1, column 14: "},
      {"", "V.json: not valid JSON at line 1, column 1: "},
      {"66666666666666E666", "V.json: not valid JSON: "},  // a number beyond any double
  };
  for (const auto& [text, message] : texts) {
    EXPECT_FALSE(ParseScenario(text, "V.json", data, error));
    // rfind with position 0 matches only at the start. As one error string serves every round,
    // this also requires each failure to replace the earlier message and not add to it.
    EXPECT_EQ(error.rfind(message, 0), 0u) << error;
  }
  EXPECT_FALSE(LoadScenarioFile("/nonexistent/V.json", data, error));
  EXPECT_EQ(error, "/nonexistent/V.json: cannot be read");
}

// Runs the built program as a child process on a data folder made for this test, to check that a
// loader refusal ends the script with exit status 2 and a message giving both the script line and
// the faulty field.
TEST(ScenarioLoaderTest, BrokenDataKeepsTheScreenClosedAndTheDriverSaysWhy) {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / ("marchlands-data-" + std::to_string(::getpid()));
  fs::create_directories(dir / "scenarios");
  Json doc = Fixture();
  // One building slot is just below the permitted 2 or 3.
  doc["regions"][2]["Reg_Build_Count"] = 1;
  std::ofstream(dir / "scenarios" / "V.json") << doc.dump();
  const fs::path script = dir / "script.txt";
  std::ofstream(script) << "store-string ScenarioID V\nopen 2\ndump\n";
  // Only the error stream is kept, in a file inside the same folder; normal output is dropped.
  const std::string cmd = std::string(MARCHLANDS_BINARY) + " --headless --data " + dir.string() +
                          " " + script.string() + " 2>" + (dir / "err.txt").string() +
                          " >/dev/null";
  const int status = std::system(cmd.c_str());
  std::ifstream err(dir / "err.txt");
  // The extra parentheses around the first iterator stop the line from being read as a function
  // declaration. The whole text is taken now because the folder is deleted next.
  const std::string message((std::istreambuf_iterator<char>(err)),
                            std::istreambuf_iterator<char>());
  fs::remove_all(dir);
  // std::system returns a wait status, from which the program's own exit code has to be extracted.
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_NE(message.find("error: line 2: "), std::string::npos) << message;
  EXPECT_NE(message.find("region 2 (Shire 2): Reg_Build_Count: must be 2 or 3"), std::string::npos)
      << message;
}

}  // namespace
