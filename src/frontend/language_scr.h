// The game catalogue of a campaign or tutorial screen: every text the player reads there.
//
// Provides: `LanguageScr` with its fields in declared order (the stored language code, the scenario
// code, the country names of the three campaigns and 168 labels and strings), the filling of those
// fields for a language code, and the list of the three name arrays by field name. The labels and
// strings themselves are rows of the catalogue list (catalogue.def), with their texts.
// Leaves out: reading the store and setting the texts on panel objects (the screen's start-up).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings_store.h"
#include "platform/ui.h"

struct LanguageScr {
  // The language code the catalogue was filled for, as read from the store.
  std::string Language;
  // The record carries it, but no code reads or writes it.
  std::string Scenario_ID;

  // Country names of each campaign by country index; five empty names until filled.
  std::vector<std::string> Countries_Names_V = std::vector<std::string>(5);
  std::vector<std::string> Countries_Names_F1180 = std::vector<std::string>(5);
  std::vector<std::string> Countries_Names_R = std::vector<std::string>(5);

  // The labels and strings, one field per row of the catalogue list, in its order.
#define ML_LABEL(field, english, russian) std::string field;
#define ML_STRING(field, english, russian) std::string field;
#include "frontend/catalogue.def"

  // What the screen gives the catalogue (not catalogue entries): the store it reads the language
  // from, and the label objects its layout made, by the catalogue field each carries.
  const platform::SettingsStore* store = nullptr;
  std::vector<std::pair<std::string, ui::Ref<ui::Text>>> labels;

  // Fills the catalogue from the stored "Language" and sets every laid-out label's text.
  void ManualStart();
};

// Sets `Language` to the code and, for "EN" or "RU", every label, string and name array to that
// language. Any other code fills nothing else: labels keep their laid-out texts and strings stay
// as they were. All three name arrays are filled whatever the campaign: a campaign screen copies
// its own array when it loads.
void FillLanguageScr(LanguageScr& catalogue, std::string_view language);

// A signed number as the game shows it, in either language: a negative one with the minus sign
// (U+2212) that the panels' own minus labels use, not a hyphen.
std::string SignedNumber(int32_t value);

// One country-name array of the catalogue and the campaign whose names it holds.
struct LanguageScrNames {
  std::string_view field;
  std::string_view scenario_id;
  std::vector<std::string> LanguageScr::*member;
};

// The three name arrays in declared order.
std::span<const LanguageScrNames> LanguageScrNameArrays();
