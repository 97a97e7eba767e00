// Every text of the game in English and Russian, read from the one catalogue list
// (catalogue.def).
//
// Provides: the game catalogue (one row per label or string of `LanguageScr`, in declared order,
// with its field name, member, kind and both texts), the menu catalogue (one row per menu label
// or description, by field name), the country names of the three campaigns in both catalogues,
// which differ in one Russian name, and the words the layouts draw themselves (`Word`).
// Leaves out: where each label sits on a panel (the screen layouts).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/language_scr.h"

enum class TextLanguage { kEnglish, kRussian };

// "EN" and "RU"; any other code, lower-case ones included, is no language.
std::optional<TextLanguage> TextLanguageFromCode(std::string_view code);

// A label is set on a panel element once when the catalogue is filled; a string is read by the
// code that composes messages.
enum class TextKind { kLabel, kString };

struct GameText {
  std::string_view field;
  std::string LanguageScr::*member;
  TextKind kind;
  std::string_view english;
  std::string_view russian;

  std::string_view Text(TextLanguage language) const {
    return language == TextLanguage::kEnglish ? english : russian;
  }
};

// Every label and string of `LanguageScr`, in declared order.
std::span<const GameText> GameTexts();
// The row of a `LanguageScr` field, or nullptr for a name that is not a label or string.
const GameText* FindGameText(std::string_view field);

struct MenuText {
  std::string_view field;
  std::string_view english;
  std::string_view russian;

  std::string_view Text(TextLanguage language) const {
    return language == TextLanguage::kEnglish ? english : russian;
  }
};

// The menu's labels and the three campaign descriptions, in the menu's declared order.
std::span<const MenuText> MenuTexts();
// The row of a menu field, or nullptr for an unknown name.
const MenuText* FindMenuText(std::string_view field);

// The campaign screens and the menu spell the Russian name of the French crown differently.
enum class NameCatalogue { kGame, kMenu };

// The five country names of campaign "V", "F1180" or "R" by country index; an empty list for any
// other campaign code.
std::vector<std::string> CountryNames(std::string_view scenario_id, TextLanguage language,
                                      NameCatalogue catalogue);

// The words a layout draws itself, one per ML_WORD row of the catalogue list.
enum class Word {
#define ML_WORD(name, english, russian) name,
#include "frontend/catalogue.def"
};

// A word's row has the menu rows' form: its name in the list (`field`) and its two texts.
using WordText = MenuText;

// Every word in the list's order (a `Word`'s value is its index).
std::span<const WordText> WordTexts();
// The row of a word.
const WordText& TextOf(Word word);
