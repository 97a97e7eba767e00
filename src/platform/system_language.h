// The device's language, as far as the game cares: English, Russian, or something else.
// The window backend asks SDL for the preferred locales; the driver can set it.
#pragma once

namespace platform {

enum class SystemLanguage { kEnglish, kRussian, kOther };

}  // namespace platform
