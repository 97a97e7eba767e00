// The diagnostic log: one line of text at a time. Lines are kept in memory (the driver's dump
// lists them) and, when echo is on (the window app), also written to standard error.
// Leaves out: levels, files and rotation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log {
 public:
  void Line(std::string_view text);
  const std::vector<std::string>& lines() const { return lines_; }
  void set_echo(bool echo) { echo_ = echo; }

 private:
  std::vector<std::string> lines_;
  bool echo_ = false;
};

}  // namespace platform
