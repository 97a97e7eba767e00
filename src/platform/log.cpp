/*
 * Keeps every line; echoing passes an explicit length, as views may lack a terminator.
 */
#include "platform/log.h"

#include <cstdio>

namespace platform {

void Log::Line(std::string_view text) {
  lines_.emplace_back(text);
  if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace platform
