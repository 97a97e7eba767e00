// Fuzz target: any text as a driver script, run line by line as the headless driver runs it. A
// line either runs or fails with a reason; nothing crashes. Commands that write files (dump to a
// file, screenshot) are left out, and long waits are cut, so that each input runs in moments.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "app/driver.h"
#include "app/parse.h"

#ifndef MARCHLANDS_FUZZ_DATA
#error "MARCHLANDS_FUZZ_DATA names the data folder the screens are built from"
#endif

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
  app::RunOptions options;
  options.seed = 1;
  options.data_dir = MARCHLANDS_FUZZ_DATA;
  std::string error;
  auto driver = app::Driver::Create(options, error);
  if (!driver) std::abort();
  std::ostringstream out;
  driver->out = &out;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int lines = 0;
  for (size_t start = 0; start < text.size() && lines < 40; ++lines) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string line(text.substr(start, end - start));
    start = end + 1;
    if (Skipped(line)) continue;
    const std::string failure = driver->RunLine(line);
    if (!failure.empty()) break;  // the driver stops at the first failing line
  }
  return 0;
}
