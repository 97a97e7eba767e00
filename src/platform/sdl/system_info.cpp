#include "platform/sdl/system_info.h"

#include <SDL.h>

#include <cctype>

namespace platform::sdl {

SystemLanguage LanguageFromLocale(std::string_view language) {
  auto starts = [language](std::string_view code) {
    if (language.size() < 2) return false;
    if (std::tolower(static_cast<unsigned char>(language[0])) != code[0] ||
        std::tolower(static_cast<unsigned char>(language[1])) != code[1]) {
      return false;
    }
    return language.size() == 2 || !std::isalpha(static_cast<unsigned char>(language[2]));
  };
  if (starts("en")) return SystemLanguage::kEnglish;
  if (starts("ru")) return SystemLanguage::kRussian;
  return SystemLanguage::kOther;
}

SystemLanguage PreferredLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  const SystemLanguage language = locales && locales[0].language
                                      ? LanguageFromLocale(locales[0].language)
                                      : SystemLanguage::kOther;
  SDL_free(locales);
  return language;
}

std::string PrefStorePath() {
  char* folder = SDL_GetPrefPath("marchlands", "marchlands");
  if (!folder) return "";
  std::string path = std::string(folder) + "settings.db";
  SDL_free(folder);
  return path;
}

std::string ProgramFolder() {
  char* folder = SDL_GetBasePath();
  if (!folder) return "";
  std::string path(folder);
  SDL_free(folder);
  return path;
}

}  // namespace platform::sdl
