// Adding to a game quantity without wrapping: sums that grow with the map (income over many
// regions, troops over many armies) stop at the end of the 32-bit range instead of turning
// negative, whatever the data or the save hold.
#pragma once

#include <algorithm>
#include <cstdint>

inline void AddCapped(int32_t& total, int64_t amount) {
  total = static_cast<int32_t>(std::clamp<int64_t>(int64_t{total} + amount, INT32_MIN, INT32_MAX));
}
