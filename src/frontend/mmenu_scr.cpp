/*
 * Runs the main menu: it reads the stored settings and saved game, shows or hides cards, and hands
 * over to another screen by number. StartUp must run with `screen` already set, since the store,
 * log and screen switcher are reached through it. The campaign panel keeps its choice in
 * SP_Scenario_ID, Player_ID and Scenario_OffOn; the arrow, country and start operations change
 * these, and But_StartNewGameStart writes them to the store before it opens the campaign's screen.
 * Language setting fills both the visible labels and the strings that later code copies into
 * titles and notices, so it comes before those uses. Failed writes end up on one shared notice
 * card.
 */
#include "frontend/mmenu_scr.h"

#include <array>

#include "core/new_game_keys.h"
#include "frontend/text_catalogue.h"

namespace {

// The campaigns in the order the arrows walk them, without wrap-around, with their screens.
struct Campaign {
  const char* id;
  int screen;
};
// The position here is the index CampaignIndex returns, and ShowCampaign uses it for its own lists
// of maps and groups. A campaign added or moved here must be added or moved there too, or the
// index picks the wrong object or runs past the end.
constexpr std::array<Campaign, 3> kCampaigns{{{"V", 2}, {"F1180", 3}, {"R", 4}}};

// Compares the text of the ids and gives the position, not the screen number: "F1180" gives 1,
// whose screen is 3. An unknown id gives -1, which callers must test before indexing.
int CampaignIndex(const std::string& scenario) {
  for (size_t i = 0; i < kCampaigns.size(); ++i) {
    if (scenario == kCampaigns[i].id) return static_cast<int>(i);
  }
  return -1;
}

// Sets every menu label among the links to its catalogue text.
class LabelFiller final : public ui::LinkVisitor {
 public:
  explicit LabelFiller(TextLanguage language) : language_(language) {}
  // VisitLinks also passes buttons, images and plain objects. A link is changed just when its
  // field name has a catalogue entry and its object is a ui::Text; the cast gives null for an
  // unbound link or another type, and the link is skipped.
  void Visit(std::string_view field, ui::RefBase& link) override {
    const MenuText* entry = FindMenuText(field);
    auto* text = dynamic_cast<ui::Text*>(link.GetObject());
    if (entry && text) text->text = std::string(entry->Text(language_));
  }

 private:
  TextLanguage language_;
};

}  // namespace

// The field name goes along with each link, and LabelFiller looks its text up by that name, so
// renaming a label field means renaming its catalogue row. The three groups follow the order of
// their declaration in the class.
void MMenuScr::VisitLinks(ui::LinkVisitor& v) {
  MMENU_SCR_PART_LINKS(ML_VISIT_LINK, ML_VISIT_LINK)
#define ML_MENU_LABEL(field, english, russian) v(#field, field);
#include "frontend/catalogue.def"
  MMENU_SCR_BUTTON_LINKS(ML_VISIT_LINK, ML_VISIT_LINK)
}

// The strings here are the names by which a visitor knows the fields. The two store notice flags
// are not among them.
void MMenuScr::VisitFields(platform::FieldVisitor& v) {
  v.Field("Language", Language);
  v.Field("Sounds", Sounds);
  v.Field("Music", Music);
  v.Field("SaveAfterTurn", SaveAfterTurn);
  v.Field("Player_ID", Player_ID);
  v.Field("Scenario_ID", Scenario_ID);
  v.Field("Scenario_OffOn", Scenario_OffOn);
  v.Field("SP_Scenario_ID", SP_Scenario_ID);
  v.Field("SP_V_Countries_Names", SP_V_Countries_Names);
  v.Field("SP_F1180_Countries_Names", SP_F1180_Countries_Names);
  v.Field("SP_R_Countries_Names", SP_R_Countries_Names);
#define ML_MENU_STRING(field, english, russian) v.Field(#field, field);
#include "frontend/catalogue.def"
}

void MMenuScr::RegisterOperations(std::map<std::string, platform::Operation>& ops) {
  const std::pair<const char*, void (MMenuScr::*)()> table[] = {
      {"SP_Right", &MMenuScr::SP_Right},
      {"SP_Leftt", &MMenuScr::SP_Leftt},
      {"SP_ChooseCountry_1", &MMenuScr::SP_ChooseCountry_1},
      {"SP_ChooseCountry_2", &MMenuScr::SP_ChooseCountry_2},
      {"SP_ChooseCountry_3", &MMenuScr::SP_ChooseCountry_3},
      {"SP_ChooseCountry_4", &MMenuScr::SP_ChooseCountry_4},
      {"SP_ChooseCountry_5", &MMenuScr::SP_ChooseCountry_5},
      {"SP_ChooseCountry_6", &MMenuScr::SP_ChooseCountry_6},
      {"SP_ChooseCountry_Set", &MMenuScr::SP_ChooseCountry_Set},
      {"But_Scenario_ON", &MMenuScr::But_Scenario_ON},
      {"But_Scenario_OFF", &MMenuScr::But_Scenario_OFF},
      {"But_StartNewGame", &MMenuScr::But_StartNewGame},
      {"But_StartNewGameStart", &MMenuScr::But_StartNewGameStart},
      {"But_ContinueGame", &MMenuScr::But_ContinueGame},
      {"But_StartTutorial", &MMenuScr::But_StartTutorial},
      {"But_IAgreeNote", &MMenuScr::But_IAgreeNote},
      {"But_DamagedSaveSeen", &MMenuScr::But_DamagedSaveSeen},
      {"But_StoreNoticeSeen", &MMenuScr::But_StoreNoticeSeen},
      {"But_QuitGame", &MMenuScr::But_QuitGame},
      {"But_QuitGame_YES", &MMenuScr::But_QuitGame_YES},
      {"ChangeLanguage", &MMenuScr::ChangeLanguage},
      {"SetLanguage_EN", &MMenuScr::SetLanguage_EN},
      {"SetLanguage_RU", &MMenuScr::SetLanguage_RU},
      {"SetMusic", &MMenuScr::SetMusic},
      {"SetSounds", &MMenuScr::SetSounds},
      {"StartMusic", &MMenuScr::StartMusic},
      {"StartSounds", &MMenuScr::StartSounds},
      {"But_NewGame", &MMenuScr::But_NewGame},
      {"But_CloseScenario", &MMenuScr::But_CloseScenario},
      {"But_Start", &MMenuScr::But_Start},
      {"But_StartWithoutScenario", &MMenuScr::But_StartWithoutScenario},
      {"But_SureNewGame_No", &MMenuScr::But_SureNewGame_No},
      {"But_SureQuit_No", &MMenuScr::But_SureQuit_No},
      {"But_ADsNote", &MMenuScr::But_ADsNote},
      {"Escape", &MMenuScr::Escape},
  };
  // `op = op` copies the member pointer into the lambda, as the table is gone when this method
  // returns. `this` is captured as a plain pointer, so the operations must not be called after the
  // menu is destroyed. An entry already in `ops` under the same name is replaced.
  for (const auto& [name, op] : table) ops[name] = [this, op = op] { (this->*op)(); };
}

// Asks the store, not the SaveAfterTurn field, which But_StartNewGameStart sets to "NO" for the
// menu alone.
bool MMenuScr::HasSavedGame() const {
  return store().HasKey("SaveAfterTurn") && store().GetString("SaveAfterTurn") == "YES";
}

void MMenuScr::StartUp() {
  // The campaign panel opens on the first campaign.
  ShowCampaign("V");
  // With both flags false every map picture is hidden, so nothing shows unless a saved game is
  // found below.
  ShowSavedPictures("", false, false);
  if (HasSavedGame()) {
    if (ui::Button* b = ContinueButton.Get()) b->interactable = true;
    Scenario_ID = store().GetString("ScenarioID");
    ShowSavedPictures(Scenario_ID, true, true);
  }

  // "NULL" marks that no language has been set yet; SetLanguage replaces it. The stored code is
  // tried first, then the device's language, then English: a store without a code on a French
  // device ends in English. Whichever wins is written to the store, so the next start finds it
  // there.
  Language = "NULL";
  const std::string stored = store().GetString("Language");
  if (stored == "EN")
    SetLanguage_EN();
  else if (stored == "RU")
    SetLanguage_RU();
  if (Language == "NULL") {
    const platform::SystemLanguage device = screen->services().language;
    if (device == platform::SystemLanguage::kEnglish)
      SetLanguage_EN();
    else if (device == platform::SystemLanguage::kRussian)
      SetLanguage_RU();
  }
  if (Language == "NULL") SetLanguage_EN();
  // ShowCampaign("V") above ran before the descriptions had been filled in a language, so the
  // title is set again here.
  if (ui::Text* t = SP_ScenarioTitle.Get()) t->text = Description_V;

  // A stored value other than "ON" and "OFF" counts as missing: on.
  for (auto [field, key, start] :
       {std::tuple{&MMenuScr::Music, "Music", &MMenuScr::StartMusic},
        std::tuple{&MMenuScr::Sounds, "Sounds", &MMenuScr::StartSounds}}) {
    // The field is set before its start method is called, so that the method finds the value for
    // this session. The default "ON" is not written back here.
    const std::string value = store().GetString(key);
    this->*field = value == "ON" || value == "OFF" ? value : "ON";
    (this->*start)();
  }

  // On a first start the note replaces both button groups; But_IAgreeNote writes the key and
  // brings them back.
  if (!store().HasKey("Note")) {
    ui::SetShown(Panel_MainButtons, false);
    ui::SetShown(Panel_MiniButtons, false);
    ui::SetShown(Panel_Note, true);
  }
  // The panel shows a chosen country from the start, so that Start is never a guess.
  SP_ChooseCountry_Set();
  // A saved game that could not be read was set aside with a note of what was wrong (by the
  // campaign screen, or by the store when its whole file was unreadable): the player is told
  // once, over everything else, why there is nothing to continue.
  if (store().HasKey("DamagedSave") &&
      store().GetString("DamagedSave") != store().GetString("DamagedSaveSeen")) {
    ui::SetShown(Panel_DamagedSave, true);
  }
  // What went wrong with the store before the menu opened (the file could not be used, or a
  // campaign could not set its damaged save aside) is told over everything.
  if (platform::StoreNotice* notice = screen->services().store_notice;
      notice && !notice->text.empty()) {
    // This follows the language setting, because the headings are catalogue strings and filling
    // the labels would overwrite the quit label on the card's button. A notice that is not fatal
    // is cleared once shown, so reopening the menu does not repeat it; a fatal one keeps its text
    // and is shown again.
    ShowStoreNotice(notice->fatal ? StoreNotice_Unusable : StoreNotice_NotWritten, notice->text,
                    notice->fatal);
    if (!notice->fatal) notice->text.clear();
  }
}

void MMenuScr::ShowStoreNotice(const std::string& heading, const std::string& detail, bool fatal) {
  // Once fatal, the flag stays set: a later lesser notice changes the text on the card, but its
  // button still quits.
  store_unusable = store_unusable || fatal;
  if (ui::Text* text = StoreNotice_Text.Get()) text->text = heading + "\n\n" + detail;
  if (ui::Text* label = TR_StoreNotice_Ok.Get(); label && store_unusable)
    label->text = StoreNotice_Quit;
  ui::SetShown(Panel_StoreNotice, true);
}

// Of several failed writes in one opening of the menu, the first is logged and shown and the rest
// are dropped. But_StartNewGameStart calls ShowStoreNotice directly instead, so every failed new
// game is reported, whatever was told before.
void MMenuScr::StoreWritten(bool ok) {
  if (ok || store_failure_told) return;
  store_failure_told = true;
  const std::string error = store().LastError();
  screen->services().log->Line("the settings could not be stored: " + error);
  ShowStoreNotice(StoreNotice_NotWritten, error, false);
}

void MMenuScr::But_StoreNoticeSeen() {
  if (store_unusable) {
    screen->services().screens->Quit();
    return;
  }
  ui::SetShown(Panel_StoreNotice, false);
}

// Falls back to the text of "V" for any other id. The result refers to a member that SetLanguage
// rewrites, so callers copy it into the title and must do so again after a change of language.
const std::string& MMenuScr::Description(const std::string& scenario) const {
  if (scenario == "F1180") return Description_F1180;
  if (scenario == "R") return Description_R;
  return Description_V;
}

void MMenuScr::ShowCampaign(const std::string& scenario) {
  const int index = CampaignIndex(scenario);
  // An unknown id leaves the panel and SP_Scenario_ID as they were.
  if (index < 0) return;
  const ui::Ref<ui::Object>* maps[] = {&SP_V_Map, &SP_F1180_Map, &SP_R_Map};
  const ui::Ref<ui::Object>* groups[] = {&SP_V_CountriesGroup, &SP_F1180_CountriesGroup,
                                         &SP_R_CountriesGroup};
  for (int i = 0; i < static_cast<int>(kCampaigns.size()); ++i) {
    ui::SetShown(*maps[i], i == index);
    ui::SetShown(*groups[i], i == index);
  }
  SP_Scenario_ID = scenario;
  // The arrows go dead at the ends. With three campaigns, index 0 disables left, and index 2
  // disables right because 2 + 1 is not below 3.
  if (ui::Button* right = SP_RightScenario.Get())
    right->interactable = index + 1 < static_cast<int>(kCampaigns.size());
  if (ui::Button* left = SP_LeftScenario.Get()) left->interactable = index > 0;
  if (ui::Text* t = SP_ScenarioTitle.Get()) t->text = Description(scenario);
}

// Each map has two pictures, one for the menu and one for the loading panel, switched by separate
// flags. Every call sets all six, so the picture of an earlier campaign cannot stay behind.
void MMenuScr::ShowSavedPictures(const std::string& scenario, bool menu_picture,
                                 bool loading_picture) {
  const std::pair<const char*, std::pair<ui::Ref<ui::Object>*, ui::Ref<ui::Object>*>> pictures[] = {
      {"V", {&V_Map, &V_Map_L}}, {"F1180", {&F1180_Map, &F1180_Map_L}}, {"R", {&R_Map, &R_Map_L}}};
  for (const auto& [id, pair] : pictures) {
    ui::SetShown(*pair.first, menu_picture && scenario == id);
    ui::SetShown(*pair.second, loading_picture && scenario == id);
  }
}

// The chosen shield follows to the campaign shown: the country index carries over, and the
// shield says which country of this campaign Start will lead.
void MMenuScr::SP_Right() {
  const int index = CampaignIndex(SP_Scenario_ID);
  // The bound is checked here as well as on the button, so the operation stops at the last
  // campaign even when called by name. From "F1180" it moves to "R"; from "R" it does nothing.
  if (index < 0 || index + 1 >= static_cast<int>(kCampaigns.size())) return;
  ShowCampaign(kCampaigns[index + 1].id);
  SP_ChooseCountry_Set();
}

void MMenuScr::SP_Leftt() {
  const int index = CampaignIndex(SP_Scenario_ID);
  if (index <= 0) return;
  ShowCampaign(kCampaigns[index - 1].id);
  SP_ChooseCountry_Set();
}

void MMenuScr::SP_ChooseCountry_1() {
  Player_ID = 0;
  SP_ChooseCountry_Set();
}
void MMenuScr::SP_ChooseCountry_2() {
  Player_ID = 1;
  SP_ChooseCountry_Set();
}
void MMenuScr::SP_ChooseCountry_3() {
  Player_ID = 2;
  SP_ChooseCountry_Set();
}
void MMenuScr::SP_ChooseCountry_4() {
  Player_ID = 3;
  SP_ChooseCountry_Set();
}
void MMenuScr::SP_ChooseCountry_5() {
  Player_ID = 4;
  SP_ChooseCountry_Set();
}
void MMenuScr::SP_ChooseCountry_6() {
  SP_ChooseCountry_Set();
}

// Copies the look of the chosen country's button onto the shield. Player_ID counts from 0, so the
// second button gives 1. The colour, icon and name lists are each checked against their own
// length, and a part with no entry keeps what the shield showed before.
void MMenuScr::SP_ChooseCountry_Set() {
  struct Arrays {
    const char* id;
    std::vector<ui::Ref<ui::Image>>* colours;
    std::vector<ui::Ref<ui::Image>>* icons;
    std::vector<std::string>* names;
    std::vector<ui::Ref<ui::Object>>* marks;
  } const campaigns[] = {
      {"V", &SP_V_Countries_Color, &SP_V_Countries_Ico, &SP_V_Countries_Names,
       &SP_V_Countries_Mark},
      {"F1180", &SP_F1180_Countries_Color, &SP_F1180_Countries_Ico, &SP_F1180_Countries_Names,
       &SP_F1180_Countries_Mark},
      {"R", &SP_R_Countries_Color, &SP_R_Countries_Ico, &SP_R_Countries_Names,
       &SP_R_Countries_Mark},
  };
  for (const Arrays& a : campaigns) {
    if (SP_Scenario_ID != a.id) continue;
    const size_t k = static_cast<size_t>(Player_ID);
    // A negative id turns into a huge index in the cast above; leaving here keeps the shield and
    // the marks unchanged.
    if (Player_ID < 0) return;
    const ui::Image* colour = k < a.colours->size() ? (*a.colours)[k].Get() : nullptr;
    const ui::Image* icon = k < a.icons->size() ? (*a.icons)[k].Get() : nullptr;
    if (ui::Image* shield = SP_ChoosenShield_Color.Get(); shield && colour)
      shield->color = colour->color;
    if (ui::Image* emblem = SP_ChoosenShield_Ico.Get(); emblem && icon) {
      emblem->color = icon->color;
      emblem->picture = icon->picture;
    }
    if (ui::Text* name = SP_ChoosenShield_Name.Get(); name && k < a.names->size())
      name->text = (*a.names)[k];
    // The chosen country's button is marked in every campaign's row, as the choice carries over.
    for (const Arrays& row : campaigns) {
      for (size_t i = 0; i < row.marks->size(); ++i) ui::SetShown((*row.marks)[i], i == k);
    }
    return;
  }
}

void MMenuScr::But_Scenario_ON() {
  Scenario_OffOn = "ON";
}
void MMenuScr::But_Scenario_OFF() {
  Scenario_OffOn = "OFF";
}

// With a saved game this just opens the question, and the Yes operation goes on to
// But_StartNewGameStart. The choices wait in the fields meanwhile.
void MMenuScr::But_StartNewGame() {
  if (HasSavedGame()) {
    ui::SetShown(Panel_SureNewGame, true);
    return;
  }
  But_StartNewGameStart();
}

void MMenuScr::But_StartNewGameStart() {
  const int index = CampaignIndex(SP_Scenario_ID);
  if (index < 0) return;
  std::string error;
  // The keys are written before the screen is opened, since the campaign learns of its new game
  // through the store. On failure the question is closed, the notice is shown and the menu stays
  // open.
  if (!WriteNewGameKeys(store(), {SP_Scenario_ID, Scenario_OffOn, Player_ID}, error)) {
    // Opening the campaign now would continue the old game as if it were the new one.
    screen->services().log->Line("the new game could not be stored: " + error);
    ui::SetShown(Panel_SureNewGame, false);
    ShowStoreNotice(StoreNotice_NewGame, error, false);
    return;
  }
  SaveAfterTurn = "NO";
  ui::SetShown(Panel_SureNewGame, false);
  ui::SetShown(Panel_Loading, true);
  // Hides the saved campaign's menu picture and puts the new campaign's map on the loading panel.
  ShowSavedPictures(SP_Scenario_ID, false, true);
  OpenScreen(kCampaigns[index].screen);
}

// Reads the campaign from the store at the moment of the press: "R" gives index 2 and so screen 4.
// The loading picture was already chosen in StartUp.
void MMenuScr::But_ContinueGame() {
  const int index = CampaignIndex(store().GetString("ScenarioID"));
  // A store naming no campaign has nothing to continue: the menu stays usable.
  if (index < 0) return;
  ui::SetShown(Panel_Loading, true);
  OpenScreen(kCampaigns[index].screen);
}

// The tutorial is screen 1 and has no row in kCampaigns, so its number is given directly. It
// borrows the pictures of "V" and writes nothing to the store.
void MMenuScr::But_StartTutorial() {
  ui::SetShown(Panel_Loading, true);
  ShowSavedPictures("V", true, true);
  OpenScreen(1);
}

void MMenuScr::But_IAgreeNote() {
  StoreWritten(store().SetString("Note", "DONE"));
  ui::SetShown(Panel_Note, false);
  ui::SetShown(Panel_MainButtons, true);
  ui::SetShown(Panel_MiniButtons, true);
}

void MMenuScr::But_DamagedSaveSeen() {
  // Stores the text of the damage note itself rather than a plain yes. StartUp compares the two,
  // so a later damaged save with a different note is told again.
  StoreWritten(store().SetString("DamagedSaveSeen", store().GetString("DamagedSave")));
  ui::SetShown(Panel_DamagedSave, false);
}

void MMenuScr::But_ADsNote() {
  ui::SetShown(Panel_MainButtons, false);
  ui::SetShown(Panel_MiniButtons, false);
  ui::SetShown(Panel_Note, true);
}

void MMenuScr::But_QuitGame() {
  ui::SetShown(Panel_SureQuit, true);
}
void MMenuScr::But_QuitGame_YES() {
  screen->services().screens->Quit();
}
void MMenuScr::But_SureQuit_No() {
  ui::SetShown(Panel_SureQuit, false);
}
void MMenuScr::But_SureNewGame_No() {
  ui::SetShown(Panel_SureNewGame, false);
}

void MMenuScr::But_NewGame() {
  ui::SetShown(Panel_Scenario, true);
}
void MMenuScr::But_CloseScenario() {
  ui::SetShown(Panel_Scenario, false);
}

void MMenuScr::But_Start() {
  // The start mode must be set first: without a saved game, But_StartNewGame writes it to the
  // store at once.
  But_Scenario_ON();
  But_StartNewGame();
}

void MMenuScr::But_StartWithoutScenario() {
  But_Scenario_OFF();
  But_StartNewGame();
}

// The order of the checks decides which card closes when several are open, and one press handles
// one card. While loading, the key is ignored. Each card goes through its own button's operation,
// so its effects happen too: on a fatal store notice, Escape quits.
void MMenuScr::Escape() {
  auto shown = [](const ui::Ref<ui::Object>& o) { return o && o->ShownInHierarchy(); };
  if (shown(Panel_Loading)) return;
  if (shown(Panel_StoreNotice)) return But_StoreNoticeSeen();
  if (shown(Panel_DamagedSave)) return But_DamagedSaveSeen();
  if (shown(Panel_SureNewGame)) return But_SureNewGame_No();
  if (shown(Panel_SureQuit)) return But_SureQuit_No();
  // The note must be agreed to once; after that it closes like any card.
  if (shown(Panel_Note)) {
    if (store().HasKey("Note")) But_IAgreeNote();
    return;
  }
  if (shown(Panel_Scenario)) return But_CloseScenario();
  But_QuitGame();
}

void MMenuScr::SetLanguage_EN() {
  SetLanguage("EN");
}
void MMenuScr::SetLanguage_RU() {
  SetLanguage("RU");
}

void MMenuScr::SetLanguage(const std::string& code) {
  const TextLanguage language = code == "RU" ? TextLanguage::kRussian : TextLanguage::kEnglish;
  Language = code;
  // The result is kept and reported at the end of the method, because the notice's heading is
  // itself a catalogue string: reported here, it would appear in the former language, or empty on
  // the first call.
  const bool stored = store().SetString("Language", code);
  ui::SetShown(Language_EN, code == "EN");
  ui::SetShown(Language_RU, code == "RU");
  LabelFiller labels(language);
  VisitLinks(labels);
  SP_V_Countries_Names = CountryNames("V", language, NameCatalogue::kMenu);
  SP_F1180_Countries_Names = CountryNames("F1180", language, NameCatalogue::kMenu);
  SP_R_Countries_Names = CountryNames("R", language, NameCatalogue::kMenu);
// Each string row of the catalogue list expands to one assignment, so a new row is filled without
// a line being added here.
#define ML_MENU_STRING(field, english, russian) \
  field = std::string(FindMenuText(#field)->Text(language));
#include "frontend/catalogue.def"
  StoreWritten(stored);
}

void MMenuScr::ChangeLanguage() {
  if (Language == "EN")
    SetLanguage_RU();
  else if (Language == "RU")
    SetLanguage_EN();
  // SetLanguage changes the description strings, but the title holds a copy, so it is copied again
  // for the campaign on show.
  if (ui::Text* t = SP_ScenarioTitle.Get()) t->text = Description(SP_Scenario_ID);
}

void MMenuScr::OpenScreen(int number) {
  screen->services().screens->OpenScreen(number);
}
