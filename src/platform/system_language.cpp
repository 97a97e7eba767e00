/*
 * Maps a locale name to one of the game's languages and takes that name from environment
 * variables. The lookup hands the first usable value to the locale check and stops there, so an
 * unfamiliar language gives kOther, while finding no usable value gives nullopt.
 */
#include "platform/system_language.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace platform {

SystemLanguage LanguageFromLocale(std::string_view locale) {
  auto starts = [locale](std::string_view code) {
    if (locale.size() < 2) return false;
    if (std::tolower(static_cast<unsigned char>(locale[0])) != code[0] ||
        std::tolower(static_cast<unsigned char>(locale[1])) != code[1]) {
      return false;
    }
    // The code must end here: "en_US" matches, "eng" does not.
    return locale.size() == 2 || !std::isalpha(static_cast<unsigned char>(locale[2]));
  };
  if (starts("en")) return SystemLanguage::kEnglish;
  if (starts("ru")) return SystemLanguage::kRussian;
  return SystemLanguage::kOther;
}

std::optional<SystemLanguage> LanguageFromEnvironment(
    const std::function<const char*(const char*)>& get) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LANG"}) {
    const char* raw = get(name);
    if (!raw) continue;
    // Bounded: a value is a locale name, never longer than this in practice.
    std::string_view value(raw);
    value = value.substr(0, std::min<size_t>(value.size(), 256));
    // LANGUAGE may hold a list: "ru:en" becomes "ru", while ":en" becomes empty and is skipped
    // below.
    if (std::string_view(name) == "LANGUAGE") value = value.substr(0, value.find(':'));
    if (value.empty() || value == "C" || value == "POSIX" || value.starts_with("C.")) continue;
    return LanguageFromLocale(value);
  }
  return std::nullopt;
}

std::optional<SystemLanguage> LanguageFromEnvironment() {
  return LanguageFromEnvironment([](const char* name) { return std::getenv(name); });
}

}  // namespace platform
