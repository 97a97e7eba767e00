/*
 * Checks the tables of English and Russian texts and the filling of a LanguageScr record from
 * them. The game rows are first matched against the record's layout in memory, then the two
 * languages are compared row by row for places, line breaks and blanks. Menu texts, layout words
 * and country names have lookups of their own, each tested for what it finds and, for menu texts
 * and country names, for what it returns on an unknown name. FillLanguageScr is tested on fresh
 * and on already filled records, and the last tests cover wording rules: prepositions that hold to
 * the next word and the minus sign.
 */
#include "frontend/text_catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/language_scr.h"
#include "frontend/tutor_scr.h"

namespace {

// Splits at every line break and keeps empty lines, so the result has one entry more than there
// are breaks: "\nAttitude " gives "" and "Attitude ". The entries are views into the text and must
// not outlive it.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (;;) {
    const size_t end = text.find('\n');
    // On the last line end is npos, and substr then takes all that is left.
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

// A line of blanks only comes back whole, and an empty line gives an empty view.
std::string_view LeadingBlanks(std::string_view line) {
  return line.substr(0, std::min(line.size(), line.find_first_not_of(' ')));
}

// For "Attitude " the last letter is at 7, so the view starts at 8 and holds the one blank. A line
// of blanks only comes back whole, as in LeadingBlanks.
std::string_view TrailingBlanks(std::string_view line) {
  const size_t last = line.find_last_not_of(' ');
  return last == std::string_view::npos ? line : line.substr(last + 1);
}

TEST(TextCatalogue, RowsAreEveryTextFieldOfLanguageScrInDeclaredOrder) {
  const std::span<const GameText> rows = GameTexts();
  // Has to change together with the table whenever a text field is added or removed.
  EXPECT_EQ(rows.size(), 241u);

  // The texts follow the three name arrays and run up to what the screen gives the record, one
  // std::string after another: a field left out of the table or listed out of order breaks the
  // chain.
  const LanguageScr scr;
  // The address just past the last name array, where the first text must lie. Each row then moves
  // it on by one std::string.
  const char* expected = reinterpret_cast<const char*>(&scr.Countries_Names_R + 1);
  std::set<std::string_view> names;
  for (const GameText& row : rows) {
    EXPECT_EQ(reinterpret_cast<const char*>(&(scr.*row.member)), expected) << row.field;
    expected += sizeof(std::string);
    EXPECT_TRUE(names.insert(row.field).second) << row.field;
    // Compares addresses: the lookup must return the row of the table itself, not an equal copy.
    EXPECT_EQ(FindGameText(row.field), &row);
  }
  // Having stepped over every row, the address must land exactly on the first member after the
  // texts; a field missing from the end of the table shows up only here.
  EXPECT_EQ(expected, reinterpret_cast<const char*>(&scr.store));
  // The name arrays are members of the record too, but they are not rows of this table.
  EXPECT_EQ(FindGameText("Countries_Names_V"), nullptr);
}

// A composed message fills the same {places} in both languages: a place missing in one would
// leave its value out, a place misspelt would show as it stands.
TEST(TextCatalogue, BothLanguagesHaveTheSamePlacesToFill) {
  // Collects the places with their braces. A multiset ignores their order, which may differ
  // between languages, but still counts a place used twice.
  const auto places = [](std::string_view text) {
    std::multiset<std::string> found;
    for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
      const size_t end = text.find('}', at);
      // An opening brace with no closing one after it is not counted as a place.
      if (end != std::string_view::npos) found.insert(std::string(text.substr(at, end - at + 1)));
    }
    return found;
  };
  for (const GameText& row : GameTexts())
    EXPECT_EQ(places(row.english), places(row.russian)) << row.field;
}

TEST(TextCatalogue, RussianKeepsTheLineBreaksAndBlanksOfEveryEnglishText) {
  for (const GameText& row : GameTexts()) {
    SCOPED_TRACE(row.field);
    ASSERT_FALSE(row.english.empty());
    ASSERT_FALSE(row.russian.empty());
    const std::vector<std::string_view> english = Lines(row.english);
    const std::vector<std::string_view> russian = Lines(row.russian);
    // Must stop the test on a difference, since the loop below indexes both lists by the same line
    // number.
    ASSERT_EQ(english.size(), russian.size());
    for (size_t i = 0; i < english.size(); ++i) {
      // An empty line has no blanks to compare, so its counterpart is checked for being empty as
      // well.
      EXPECT_EQ(english[i].empty(), russian[i].empty()) << "line " << i;
      EXPECT_EQ(LeadingBlanks(english[i]), LeadingBlanks(russian[i])) << "line " << i;
      EXPECT_EQ(TrailingBlanks(english[i]), TrailingBlanks(russian[i])) << "line " << i;
    }
  }
}

TEST(TextCatalogue, EveryReasonIsTheReasonCaptionAndOneLineOfPhrase) {
  const GameText* caption = FindGameText("DR_Reason");
  ASSERT_NE(caption, nullptr);
  int reasons = 0;
  for (const GameText& row : GameTexts()) {
    // The trailing underscore leaves out DR_Reason itself, which is the caption and not a reason.
    if (!row.field.starts_with("DR_Reason_")) continue;
    ++reasons;
    for (TextLanguage language : {TextLanguage::kEnglish, TextLanguage::kRussian}) {
      const std::string_view text = row.Text(language);
      ASSERT_TRUE(text.starts_with(caption->Text(language))) << row.field;
      // What follows the caption: "\nReason:\nThey refused to help you with war" leaves "They
      // refused to help you with war". The phrase may hold no break, so both breaks belong to the
      // caption.
      const std::string_view phrase = text.substr(caption->Text(language).size());
      EXPECT_FALSE(phrase.empty()) << row.field;
      EXPECT_EQ(phrase.find('\n'), std::string_view::npos) << row.field;
      EXPECT_EQ(LeadingBlanks(phrase), "") << row.field;
      EXPECT_EQ(TrailingBlanks(phrase), "") << row.field;
    }
  }
  // Keeps the loop from passing on no rows at all, and has to follow the table when a reason is
  // added.
  EXPECT_EQ(reasons, 11);
}

TEST(TextCatalogue, MenuTextsArePresentInBothLanguages) {
  std::set<std::string_view> names;
  for (const MenuText& row : MenuTexts()) {
    EXPECT_FALSE(row.english.empty()) << row.field;
    EXPECT_FALSE(row.russian.empty()) << row.field;
    EXPECT_TRUE(names.insert(row.field).second) << row.field;
    EXPECT_EQ(FindMenuText(row.field), &row);
  }
  EXPECT_TRUE(names.contains("TR_But_Continue"));
  EXPECT_TRUE(names.contains("Description_R"));
  // A name the menu table does not hold gives null, not some default row.
  EXPECT_EQ(FindMenuText("Build_1"), nullptr);
}

TEST(TextCatalogue, LayoutWordsAreFoundByTheirWordInBothLanguages) {
  std::set<std::string_view> names;
  const std::span<const WordText> rows = WordTexts();
  ASSERT_FALSE(rows.empty());
  for (size_t i = 0; i < rows.size(); ++i) {
    const WordText& row = rows[i];
    EXPECT_FALSE(row.english.empty()) << row.field;
    EXPECT_FALSE(row.russian.empty()) << row.field;
    EXPECT_TRUE(names.insert(row.field).second) << row.field;
    // TextOf is given the row's position as a Word, so the rows must stand in the order of the
    // enumeration; a swapped pair fails here.
    EXPECT_EQ(&TextOf(static_cast<Word>(i)), &row) << row.field;
  }
  EXPECT_EQ(TextOf(Word::kEndTurn).Text(TextLanguage::kEnglish), "END TURN");
  EXPECT_EQ(TextOf(Word::kEndTurn).Text(TextLanguage::kRussian), "КОНЕЦ ХОДА");
}

TEST(TextCatalogue, GameAndMenuNamesDifferOnlyInTheRussianFrenchCrown) {
  for (std::string_view scenario : {"V", "F1180", "R"}) {
    for (TextLanguage language : {TextLanguage::kEnglish, TextLanguage::kRussian}) {
      const std::vector<std::string> game = CountryNames(scenario, language, NameCatalogue::kGame);
      const std::vector<std::string> menu = CountryNames(scenario, language, NameCatalogue::kMenu);
      ASSERT_EQ(game.size(), 5u) << scenario;
      ASSERT_EQ(menu.size(), 5u) << scenario;
      for (size_t i = 0; i < 5; ++i) {
        EXPECT_FALSE(game[i].empty()) << scenario << i;
        const bool french_crown =
            scenario == "F1180" && i == 0 && language == TextLanguage::kRussian;
        // Works both ways: the one exception must differ, and every other name must be the same in
        // both catalogues.
        EXPECT_EQ(game[i] == menu[i], !french_crown) << scenario << i;
      }
    }
  }
  EXPECT_EQ(CountryNames("F1180", TextLanguage::kRussian, NameCatalogue::kGame)[0],
            "Королевство Франдия");
  EXPECT_EQ(CountryNames("F1180", TextLanguage::kRussian, NameCatalogue::kMenu)[0],
            "Королевство Франция");
  // An unknown scenario gives an empty list, not five empty names.
  EXPECT_TRUE(CountryNames("F1181", TextLanguage::kEnglish, NameCatalogue::kGame).empty());
}

TEST(FillLanguageScr, FillsTheStoredLanguageOrNothing) {
  // Codes are matched exactly: lower case, a trailing blank or an empty code select no language.
  const struct {
    std::string_view code;
    std::optional<TextLanguage> language;
  } cases[] = {
      {"EN", TextLanguage::kEnglish}, {"RU", TextLanguage::kRussian}, {"", std::nullopt},
      {"en", std::nullopt},           {"NULL", std::nullopt},         {"RU ", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    LanguageScr scr;
    FillLanguageScr(scr, c.code);
    // The code is recorded as given even when it selects no language.
    EXPECT_EQ(scr.Language, c.code);
    EXPECT_EQ(scr.Scenario_ID, "");
    for (const GameText& row : GameTexts()) {
      // A fresh record has empty texts, and an unknown code leaves them so; there is no falling
      // back to English.
      EXPECT_EQ(scr.*row.member, c.language ? row.Text(*c.language) : "") << row.field;
    }
    // With no language the arrays keep the five empty names a fresh record starts with.
    for (const LanguageScrNames& names : LanguageScrNameArrays()) {
      EXPECT_EQ(scr.*names.member,
                c.language ? CountryNames(names.scenario_id, *c.language, NameCatalogue::kGame)
                           : std::vector<std::string>(5))
          << names.field;
    }
  }
}

TEST(FillLanguageScr, UnknownLanguageKeepsTheTextsAlreadyThere) {
  LanguageScr scr;
  FillLanguageScr(scr, "RU");
  FillLanguageScr(scr, "DE");
  // The record now names one language and holds the texts of another: only Language follows an
  // unknown code.
  EXPECT_EQ(scr.Language, "DE");
  EXPECT_EQ(scr.PreMANBut_Cancel, FindGameText("PreMANBut_Cancel")->russian);
  EXPECT_EQ(scr.Countries_Names_V[4], "Ирландия");
}

TEST(FillLanguageScr, TextsTheRulesQuoteReadAsGiven) {
  LanguageScr en;
  FillLanguageScr(en, "EN");
  EXPECT_EQ(en.DIP_AttutudeStr, "Attutude ");
  EXPECT_EQ(en.DR_Attutude, "\nAttitude ");
  EXPECT_EQ(en.DR_Reason_They_refused_to_help_you_with_war,
            "\nReason:\nThey refused to help you with war");
  // The two pieces are joined with nothing between them, so the blank must be part of the pieces
  // themselves.
  EXPECT_EQ(en.CTR_ch_Stop + en.CTR_ch_BakerysWork, "stop bakery's work");
  EXPECT_EQ(en.Countries_Names_R[1], "Kingdom of Castile");

  LanguageScr ru;
  FillLanguageScr(ru, "RU");
  EXPECT_EQ(ru.CTR_ch_Stop + ru.CTR_ch_BakerysWork, "Остановить работу пекарен");
  EXPECT_EQ(ru.Countries_Names_R[1], "Королевство Леон");
  EXPECT_EQ(ru.Countries_Names_F1180[0], "Королевство Франдия");
}

TEST(FillLanguageScr, RussianAttitudeRiseWithReasonReadsOnFourLines) {
  LanguageScr ru;
  FillLanguageScr(ru, "RU");
  // The offer panel's message for a rise: message, caption and signed amount, then the reason.
  const std::string message = ru.DIPOffer_AttutudeBetter + ru.DR_Attutude + "+" +
                              std::to_string(3) + ru.DR_Reason_You_have_the_same_ally;
  // The code adds no line breaks of its own. All three come from the texts, one from the attitude
  // caption and two from the reason, which makes four lines.
  EXPECT_EQ(
      message,
      "Ваши отношения улучшились\nОтношение к\u00A0вам: +3\nПричина:\nУ\u00A0вас общий союзник");
}

}  // namespace

// A wrapped line must not end on a bare preposition («пакт о / ненападении»): every short
// preposition of the Russian texts holds to the next word with a no-break space, which the
// fitting never breaks at. The menu's texts the game takes from its fixed list stay as given.
TEST(TextCatalogue, RussianShortPrepositionsHoldToTheNextWord) {
  // Kept in lower case; the check below lowers a word before looking it up only where it names the
  // capital letter.
  const std::set<std::string_view> prepositions = {"в",  "во",  "к",   "ко",  "с",   "со",  "у",
                                                   "о",  "об",  "от",  "до",  "за",  "из",  "на",
                                                   "по", "под", "над", "при", "про", "для", "без"};
  const std::set<std::string_view> fixed = {
      "TR_But_ADsNote",       "TR_Panel_SureNewGame",  "TR_Panel_SureQuit",     "TR_Note_AdsNote",
      "TR_SC_ChooseScenario", "TR_SC_YouHaveChoosedC", "TR_SC_WithoutScenario", "Description_V",
      "Description_F1180",    "Description_R"};
  auto loose = [&](std::string_view text) {
    std::string found;
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find_first_of(" \n", start);
      // The last word has nothing after it to hold to, so it is not looked at.
      if (end == std::string_view::npos) break;
      std::string word(text.substr(start, end - start));
      // "В" and "К" open sentences: compare in lower case (both are two-byte letters).
      if (word == "В") word = "в";
      if (word == "К") word = "к";
      if (word == "У") word = "у";
      if (word == "С") word = "с";
      // Only a plain blank counts: a preposition followed by a line break is not reported.
      if (text[end] == ' ' && prepositions.contains(word)) found += word + "_ ";
      // Two separators in a row give an empty word, which is not in the set and does no harm.
      start = end + 1;
    }
    return found;
  };
  for (const GameText& row : GameTexts()) EXPECT_EQ(loose(row.russian), "") << row.field;
  for (const WordText& row : WordTexts()) EXPECT_EQ(loose(row.russian), "") << row.field;
  // Tutorial steps are numbered from 1, and the last one is included.
  for (int step = 1; step <= kTutorialSteps; ++step)
    EXPECT_EQ(loose(TutorialStepText(step, true)), "") << "tutorial step " << step;
  for (const MenuText& row : MenuTexts()) {
    if (!fixed.contains(row.field)) {
      EXPECT_EQ(loose(row.russian), "") << row.field;
    }
  }
  // The fixed texts do have bare prepositions: the check would see them.
  EXPECT_NE(loose(FindMenuText("TR_SC_ChooseScenario")->russian), "");
}

TEST(SignedNumber, NegativesTakeTheMinusSignNotAHyphen) {
  EXPECT_EQ(SignedNumber(0), "0");
  EXPECT_EQ(SignedNumber(25), "25");
  EXPECT_EQ(SignedNumber(-40),
            "\u2212"
            "40");
  // The magnitude of the lowest value does not fit in int32_t, so simply negating it in that type
  // would overflow; all ten digits must still come out.
  EXPECT_EQ(SignedNumber(std::numeric_limits<int32_t>::min()),
            "\u2212"
            "2147483648");
}
