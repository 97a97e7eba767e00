// Fuzz target: any text as a driver script, run line by line as the headless driver runs it. A
// line either runs or fails with a reason; nothing crashes. Commands that write files (dump to a
// file, screenshot) are left out, and long waits are cut, so that each input runs in moments.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "app/parse.h"
#include "fuzz_support.h"

namespace {

bool Skipped(const std::string& line) {
  std::istringstream in(line);
  std::string word, first;
  in >> word >> first;
  if (word == "screenshot" || word == "settle") return true;
  if (word == "dump") return !first.empty();
  double seconds = 0;
  return word == "advance" && app::ParseDecimal(first, seconds) && seconds > 10;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  auto driver = FuzzDriver();
  std::ostringstream out;
  driver->out = &out;
  for (std::string_view text : InputLines(data, size, 40)) {
    const std::string line(text);
    if (Skipped(line)) continue;
    if (!driver->RunLine(line).empty()) break;  // the driver stops at the first failing line
  }
  return 0;
}
