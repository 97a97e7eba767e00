/*
 * Asks SDL for the user's locale and folders, copying each answer out before freeing SDL's memory.
 */
#include "platform/sdl/system_info.h"

#include <SDL.h>

namespace platform::sdl {

SystemLanguage PreferredLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  const SystemLanguage language = locales && locales[0].language
                                      ? LanguageFromLocale(locales[0].language)
                                      : SystemLanguage::kOther;
  // The locale strings lie inside this one block, so they are read first.
  SDL_free(locales);
  return language;
}

std::string PrefStorePath() {
  char* folder = SDL_GetPrefPath("marchlands", "marchlands");
  if (!folder) return "";
  // SDL's folder already ends in a path separator, so none is added.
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
