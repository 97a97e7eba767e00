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
