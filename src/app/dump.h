// The driver's dump: the whole state of the current screen as one JSON document.
#pragma once

#include <string>

#include "platform/app.h"

namespace app {

std::string DumpState(const platform::App& app);

}  // namespace app
