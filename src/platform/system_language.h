// The device's language, as far as the game cares: English, Russian, or something else.
// The window backend asks SDL for the preferred locales; the driver reads the environment, as
// SDL does on a desktop, so that a script can set it.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace platform {

enum class SystemLanguage { kEnglish, kRussian, kOther };

// "en…" English, "ru…" Russian (any case, then the end or a non-letter: "ru_RU.UTF-8"), anything
// else other.
SystemLanguage LanguageFromLocale(std::string_view locale);

// The language the environment names, looked up as gettext does: the first entry of LANGUAGE,
// else LC_ALL, else LANG; unset, empty, "C" and "POSIX" name none. `get` reads a variable (null
// when unset).
std::optional<SystemLanguage> LanguageFromEnvironment(
    const std::function<const char*(const char*)>& get);
// The same for this process's environment.
std::optional<SystemLanguage> LanguageFromEnvironment();

}  // namespace platform
