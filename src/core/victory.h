// The victory table: whether country k of a campaign has won, given every country's region count.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

bool CountryHasWon(std::string_view scenario, int32_t k, const std::vector<int32_t>& regions);

// The country that has won, or -1: the watched country when it meets its row (its player has won,
// whoever else does too: in F1180 every count holding 7 regions when the crown falls), else the
// first country by index that does.
int32_t Winner(std::string_view scenario, int32_t watched, const std::vector<int32_t>& regions);

// What country k must reach to win, as the victory table reads: at least `regions` regions while
// every country of one of the `gone` groups holds none (one group for most; the Vikings may win
// against any of three pairs). No groups for a campaign or country the table does not know.
struct VictoryGoal {
  int32_t regions = 0;
  std::vector<std::vector<int32_t>> gone;
};
VictoryGoal GoalOf(std::string_view scenario, int32_t k);
