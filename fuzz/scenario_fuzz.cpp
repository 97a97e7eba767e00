// Fuzz target: any text as a scenario file. The loader either accepts it, with every value the
// rules rely on within its bounds, or refuses it with a message; it never crashes or throws.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/scenario_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScenarioData scenario;
  std::string error;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!ParseScenario(text, "fuzz.json", scenario, error)) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  // What the rules take on trust once a file is accepted.
  const int32_t regions = static_cast<int32_t>(scenario.regions.size());
  if (scenario.countries.size() != 5 || regions == 0) std::abort();
  for (const ScenarioRegion& r : scenario.regions) {
    if (r.Reg_Owner < 0 || r.Reg_Owner >= 5 || r.Reg_Garrison > r.Reg_GarrisonLimit) std::abort();
    if (r.InnedArmy_Troops > scenario.Arm_TroopsLimit) std::abort();
    for (int32_t n : r.Neighbors_IMG) {
      if (n < 0 || n >= regions || n == r.Reg_ID) std::abort();
    }
  }
  for (const ScenarioBorder& b : scenario.borders) {
    if (b.a < 0 || b.a >= regions || b.b < 0 || b.b >= regions) std::abort();
  }
  return 0;
}
