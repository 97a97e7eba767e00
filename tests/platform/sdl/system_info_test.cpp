/*
 * Checks platform::sdl::LanguageFromLocale against a table of locale strings: letter case and a
 * region after "_" or "-" make no difference, while an empty or one-letter string must give
 * kOther.
 */
#include "platform/sdl/system_info.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemInfoTest, LanguageFromLocale) {
  using platform::SystemLanguage;
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"en", SystemLanguage::kEnglish}, {"en_GB", SystemLanguage::kEnglish}, {"EN-us", SystemLanguage::kEnglish},
      {"ru", SystemLanguage::kRussian}, {"ru_RU", SystemLanguage::kRussian}, {"de", SystemLanguage::kOther},
      {"", SystemLanguage::kOther},     {"r", SystemLanguage::kOther},
  };
  for (const auto& [locale, expected] : cases) {
    EXPECT_EQ(platform::sdl::LanguageFromLocale(locale), expected) << locale;
  }
}

}  // namespace
