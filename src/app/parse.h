// Reading whole numbers from command-line words and script words: the whole word must be the
// number, in range, or the read fails.
#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>
#ifdef __EMSCRIPTEN__
#include <cerrno>
#include <cstdlib>
#include <string>
#endif

namespace app {

template <class T>
bool ParseWhole(std::string_view word, T& out, T min, T max) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value < min || value > max)
    return false;
  out = value;
  return true;
}

// A finite decimal number, the whole word.
inline bool ParseDecimal(std::string_view word, double& out) {
  double value = 0;
#ifdef __EMSCRIPTEN__
  // The browser build's standard library reads no floating-point numbers with from_chars: strtod
  // reads them, held to the same form (no spaces, sign '+' or hexadecimal).
  if (word.empty() || word.size() > 64 || word.front() == '+' ||
      word.find_first_of(" \t\n\r\f\vxXpP") != std::string_view::npos)
    return false;
  const std::string text(word);
  char* end = nullptr;
  errno = 0;
  value = std::strtod(text.c_str(), &end);
  if (errno == ERANGE || end != text.c_str() + text.size() || !(value - value == 0)) return false;
#else
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !(value - value == 0))
    return false;
#endif
  out = value;
  return true;
}

}  // namespace app
