// What the rules need from the real maps, checked on the files the game ships.
#include <gtest/gtest.h>

#include <queue>
#include <set>

#include "core/scenario_data.h"
#include "support/campaign_harness.h"

namespace {

// Uses EXPECT because gtest's ASSERT macros cannot return from a function that yields a value.
// After a failed load the caller still gets data and carries on with it.
ScenarioData Load(const std::string& name) {
  ScenarioData data;
  std::string error;
  EXPECT_TRUE(LoadScenarioFile(ScenarioPath(testing_support::RealData(), name), data, error)) << error;
  return data;
}

class ScenarioMapsTest : public ::testing::TestWithParam<const char*> {};

// Checks each region by itself and then walks the map breadth first from region 0.
TEST_P(ScenarioMapsTest, ConnectedSymmetricAndEveryTokenOnItsLand) {
  const ScenarioData d = Load(GetParam());
  const int n = static_cast<int>(d.regions.size());
  // Stops the test on a map that failed to load, before region 0 is marked below.
  ASSERT_GE(n, 25);
  ASSERT_LE(n, 40);
  std::set<std::string> names;
  for (const ScenarioRegion& r : d.regions) {
    SCOPED_TRACE(r.name_en);
    EXPECT_TRUE(names.insert(r.name_en).second) << "names are unique";
    EXPECT_FALSE(r.name_ru.empty());
    for (int32_t m : r.Neighbors_IMG) {
      // Using m as an index relies on the loader having refused neighbours outside the region
      // list.
      const auto& back = d.regions[m].Neighbors_IMG;
      EXPECT_NE(std::find(back.begin(), back.end(), r.Reg_ID), back.end()) << "neighbours both ways: " << m;
    }
    EXPECT_TRUE(ui::PolygonContains(r.rings, r.RegCenter)) << "the army stands on the region";
    EXPECT_TRUE(ui::PolygonContains(r.rings, r.shield_at)) << "the shield stands on the region";
  }
  std::vector<bool> seen(n, false);
  std::queue<int> todo;
  todo.push(0);
  seen[0] = true;
  int reached = 1;
  while (!todo.empty()) {
    const int r = todo.front();
    todo.pop();
    for (int32_t m : d.regions[r].Neighbors_IMG) {
      // Regions are marked when queued, not when taken out, so one with several neighbours is
      // queued and counted once.
      if (!seen[m]) {
        seen[m] = true;
        ++reached;
        todo.push(m);
      }
    }
  }
  // With links running both ways, reaching all regions from region 0 means any region can reach
  // any other.
  EXPECT_EQ(reached, n) << "every region can be reached from every other";
}

TEST_P(ScenarioMapsTest, EveryVictoryIsReachableAndEveryCountryStartsAsHistoryHasIt) {
  const ScenarioData d = Load(GetParam());
  const std::string s = GetParam();
  std::vector<int> held(5, 0);
  // Owners index the five counters directly; the loader admits only 0 to 4.
  for (const ScenarioRegion& r : d.regions) held[r.Reg_Owner] += 1;
  const int n = static_cast<int>(d.regions.size());
  // The most regions each country needs for its victory; the others' counts must reach 0.
  const std::vector<int> needed = s == "V" ? std::vector<int>{5, 7, 5, 7, 7}
                                  : s == "F1180" ? std::vector<int>{17, 7, 7, 7, 7}
                                                 : std::vector<int>{17, 13, 6, 5, 6};
  for (int k = 0; k < 5; ++k) EXPECT_LE(needed[k], n) << k;
  if (s == "V") {
    EXPECT_EQ(held[0], 0) << "the Vikings land by the new-game setup";
    int landings = 0;
    for (const ScenarioRegion& r : d.regions) landings += r.Able_For_Counquer;
    // One site (Northumbria) is enough for the draw; the data README says why there is one.
    EXPECT_GE(landings, 1);
  }
  // Country 0 is left out for V, where it must hold nothing at the start.
  for (int k = (s == "V" ? 1 : 0); k < 5; ++k) EXPECT_GE(held[k], 1) << "country " << k << " starts with land";
}

// Runs both tests once per campaign; the tutorial map is not held to these rules.
INSTANTIATE_TEST_SUITE_P(Campaigns, ScenarioMapsTest, ::testing::Values("V", "F1180", "R"));

}  // namespace
