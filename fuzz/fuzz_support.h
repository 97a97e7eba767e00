// What the driver-based fuzz targets share: a driver on an empty in-memory store with a fixed seed
// and the small fixture maps, and the input split into lines.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver.h"

#ifndef MARCHLANDS_FUZZ_DATA
#error "MARCHLANDS_FUZZ_DATA names the data folder the screens are built from"
#endif

inline std::unique_ptr<app::Driver> FuzzDriver() {
  app::RunOptions options;
  options.seed = 1;
  options.data_dir = MARCHLANDS_FUZZ_DATA;
  std::string error;
  auto driver = app::Driver::Create(options, error);
  if (!driver) std::abort();
  return driver;
}

// At most `most` lines of the input, without their line ends.
inline std::vector<std::string_view> InputLines(const uint8_t* data, size_t size, size_t most) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> lines;
  for (size_t start = 0; start < text.size() && lines.size() < most;) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}
