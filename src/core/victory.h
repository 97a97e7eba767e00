// The victory table: whether country k of a campaign has won, given every country's region count.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

bool CountryHasWon(std::string_view scenario, int32_t k, const std::vector<int32_t>& regions);
