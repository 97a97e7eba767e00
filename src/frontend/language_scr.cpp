/*
 * Fills a screen's text catalogue for one language and hands the texts to the labels already laid
 * out. ManualStart reads the stored code, calls FillLanguageScr, then finds each label's text by
 * its catalogue field, so `store` and `labels` must be set before it runs. A code that is not
 * recognised changes nothing but `Language`.
 */
#include "frontend/language_scr.h"

#include "frontend/text_catalogue.h"

namespace {

constexpr LanguageScrNames kNameArrays[] = {
    {"Countries_Names_V", "V", &LanguageScr::Countries_Names_V},
    {"Countries_Names_F1180", "F1180", &LanguageScr::Countries_Names_F1180},
    {"Countries_Names_R", "R", &LanguageScr::Countries_Names_R},
};

}  // namespace

std::span<const LanguageScrNames> LanguageScrNameArrays() {
  return kNameArrays;
}

// -5 becomes U+2212 followed by 5; 0 and 5 get no sign.
std::string SignedNumber(int32_t value) {
  if (value >= 0) return std::to_string(value);
  // Negated as 64 bits, so that the lowest int32 keeps its digits.
  return "\u2212" + std::to_string(-static_cast<int64_t>(value));
}

void FillLanguageScr(LanguageScr& catalogue, std::string_view language) {
  catalogue.Language = std::string(language);
  const std::optional<TextLanguage> text_language = TextLanguageFromCode(language);
  if (!text_language) return;
  for (const LanguageScrNames& names : kNameArrays) {
    catalogue.*names.member = CountryNames(names.scenario_id, *text_language, NameCatalogue::kGame);
  }
  for (const GameText& text : GameTexts()) {
    catalogue.*text.member = std::string(text.Text(*text_language));
  }
}

void LanguageScr::ManualStart() {
  FillLanguageScr(*this, store ? store->GetString("Language") : "");
  if (!TextLanguageFromCode(Language)) return;  // labels keep the texts they were laid out with
  for (const auto& [field, label] : labels) {
    const GameText* entry = FindGameText(field);
    // A field with no catalogue row, or a link that gives null, is skipped.
    ui::Text* text = label.Get();
    if (entry && text) text->text = this->*entry->member;
  }
}
