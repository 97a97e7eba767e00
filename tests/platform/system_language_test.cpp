/*
 * Checks how the system language is found from a locale string and from environment variables. The
 * second test hands LanguageFromEnvironment a lookup into its own table, so the machine's real
 * environment plays no part. An empty optional means that no variable named a language, unlike
 * kOther, which stands for a named one that is neither English nor Russian.
 */
#include "platform/system_language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using platform::SystemLanguage;

TEST(SystemLanguageTest, LanguageFromLocale) {
  // The language part must match whole: "rus" begins with "ru" but gives kOther.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"en", SystemLanguage::kEnglish},
      {"en_GB", SystemLanguage::kEnglish},
      {"EN-us", SystemLanguage::kEnglish},
      {"ru", SystemLanguage::kRussian},
      {"ru_RU.UTF-8", SystemLanguage::kRussian},
      {"de", SystemLanguage::kOther},
      {"", SystemLanguage::kOther},
      {"r", SystemLanguage::kOther},
      {"rus", SystemLanguage::kOther},
  };
  for (const auto& [locale, expected] : cases) {
    EXPECT_EQ(platform::LanguageFromLocale(locale), expected) << locale;
  }
}

// LANGUAGE's first entry wins over LC_ALL, which wins over LANG; the C locale names nothing.
TEST(SystemLanguageTest, LanguageFromEnvironmentInGettextOrder) {
  struct Case {
    std::map<std::string, std::string> env;
    std::optional<SystemLanguage> expected;
  } cases[] = {
      {{}, std::nullopt},
      {{{"LANG", "ru_RU.UTF-8"}}, SystemLanguage::kRussian},
      {{{"LANG", "de_DE.UTF-8"}}, SystemLanguage::kOther},
      {{{"LANG", "ru_RU.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}}, SystemLanguage::kEnglish},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ru:en"}}, SystemLanguage::kRussian},
      {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "ru_RU"}}, SystemLanguage::kRussian},
      {{{"LC_ALL", "C"}, {"LANG", "ru_RU"}}, SystemLanguage::kRussian},
      {{{"LANG", "C.UTF-8"}}, std::nullopt},
      {{{"LANG", "POSIX"}}, std::nullopt},
  };
  for (const Case& c : cases) {
    // Works like getenv, with null for an unset name; the returned pointer stays valid because
    // c.env outlives the call.
    auto get = [&c](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(platform::LanguageFromEnvironment(get), c.expected) << c.env.size();
  }
}

}  // namespace
