// Reading whole numbers from command-line words and script words: the whole word must be the
// number, in range, or the read fails.
#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>

namespace app {

template <class T>
bool ParseWhole(std::string_view word, T& out, T min, T max) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value < min || value > max) return false;
  out = value;
  return true;
}

// A finite decimal number, the whole word.
inline bool ParseDecimal(std::string_view word, double& out) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !(value - value == 0)) return false;
  out = value;
  return true;
}

}  // namespace app
