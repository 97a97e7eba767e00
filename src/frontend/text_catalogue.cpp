// The tables of the game's texts, each made from the rows of its kind in the catalogue list.
#include "frontend/text_catalogue.h"

#include <algorithm>

namespace {

// The macros defined just above the include choose which rows of the list become entries. Labels
// and strings fill one table, so they keep the list's order between them, and the name and the
// member pointer come from the same token, so they cannot drift apart.
constexpr GameText kGameTexts[] = {
#define ML_LABEL(field, english, russian) \
  GameText{#field, &LanguageScr::field, TextKind::kLabel, english, russian},
#define ML_STRING(field, english, russian) \
  GameText{#field, &LanguageScr::field, TextKind::kString, english, russian},
#include "frontend/catalogue.def"
};

// Menu rows carry no member pointer, so a menu text is reached by its name alone.
constexpr MenuText kMenuTexts[] = {
#define ML_MENU_LABEL(field, english, russian) MenuText{#field, english, russian},
#define ML_MENU_STRING(field, english, russian) MenuText{#field, english, russian},
#include "frontend/catalogue.def"
};

// One row per country, so a campaign's code repeats across its rows; only the Russian name has two
// spellings.
struct CountryName {
  std::string_view scenario_id;
  std::string_view english;
  std::string_view russian_game;
  std::string_view russian_menu;
};

// By campaign, then by country index.
constexpr CountryName kCountryNames[] = {
#define ML_COUNTRY(campaign, english, russian_game, russian_menu) \
  CountryName{campaign, english, russian_game, russian_menu},
#include "frontend/catalogue.def"
};

// Built from the same ML_WORD rows as the enum `Word`, which keeps each value equal to its row's
// index.
constexpr WordText kWordTexts[] = {
#define ML_WORD(name, english, russian) WordText{#name, english, russian},
#include "frontend/catalogue.def"
};

// A linear search by exact name: the first match wins, and the pointer stays valid because the
// callers' tables are static.
template <typename Row>
const Row* FindByField(std::span<const Row> rows, std::string_view field) {
  auto it =
      std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.field == field; });
  return it == rows.end() ? nullptr : &*it;
}

}  // namespace

std::optional<TextLanguage> TextLanguageFromCode(std::string_view code) {
  if (code == "EN") return TextLanguage::kEnglish;
  if (code == "RU") return TextLanguage::kRussian;
  return std::nullopt;
}

std::span<const GameText> GameTexts() {
  return kGameTexts;
}

const GameText* FindGameText(std::string_view field) {
  return FindByField(GameTexts(), field);
}

std::span<const MenuText> MenuTexts() {
  return kMenuTexts;
}

const MenuText* FindMenuText(std::string_view field) {
  return FindByField(MenuTexts(), field);
}

// A name's position in the result is its country index, so the order of a campaign's rows in the
// list matters. `catalogue` has no effect on English names.
std::vector<std::string> CountryNames(std::string_view scenario_id, TextLanguage language,
                                      NameCatalogue catalogue) {
  std::vector<std::string> names;
  for (const CountryName& row : kCountryNames) {
    if (row.scenario_id != scenario_id) continue;
    if (language == TextLanguage::kEnglish) {
      names.emplace_back(row.english);
    } else {
      names.emplace_back(catalogue == NameCatalogue::kGame ? row.russian_game : row.russian_menu);
    }
  }
  return names;
}

std::span<const WordText> WordTexts() {
  return kWordTexts;
}

// There is no range check: `word` must be one of the enumerators, the first of which reads row 0.
const WordText& TextOf(Word word) {
  return kWordTexts[static_cast<size_t>(word)];
}
