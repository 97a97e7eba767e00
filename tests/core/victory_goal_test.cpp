// The goal the bar shows is the victory table read out: for every campaign and country it wins
// exactly where the table says so.
#include <gtest/gtest.h>

#include <random>

#include "core/victory.h"

namespace {

bool MeetsGoal(const VictoryGoal& goal, int32_t k, const std::vector<int32_t>& n) {
  if (n[k] < goal.regions) return false;
  for (const std::vector<int32_t>& group : goal.gone) {
    bool all_gone = true;
    for (int32_t c : group) all_gone = all_gone && n[c] == 0;
    if (all_gone) return true;
  }
  return false;
}

TEST(VictoryGoalTest, TheGoalWinsExactlyWhereTheTableDoes) {
  std::mt19937 random(7);
  // Counts around every threshold, with many countries gone.
  std::uniform_int_distribution<int32_t> count(0, 19);
  for (const char* scenario : {"V", "F1180", "R"}) {
    for (int32_t k = 0; k < 5; ++k) {
      const VictoryGoal goal = GoalOf(scenario, k);
      ASSERT_GT(goal.regions, 0) << scenario << k;
      ASSERT_FALSE(goal.gone.empty()) << scenario << k;
      for (int i = 0; i < 4000; ++i) {
        std::vector<int32_t> n(5);
        for (int32_t& v : n) v = count(random) < 8 ? 0 : count(random);
        ASSERT_EQ(MeetsGoal(goal, k, n), CountryHasWon(scenario, k, n))
            << scenario << " " << k << ": " << n[0] << " " << n[1] << " " << n[2] << " " << n[3]
            << " " << n[4];
      }
    }
  }
  EXPECT_TRUE(GoalOf("tutorial", 0).gone.empty());
}

}  // namespace
