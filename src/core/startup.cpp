// From the moment a campaign screen opens until the player can act, and the two ways out.
#include "core/chronicle.h"
#include "core/general_scr.h"
#include "core/map_scr.h"
#include "core/save_keys.h"
#include "diplomacy/country_scr.h"
#include "frontend/language_scr.h"
#include "map/region_scr.h"

namespace {

// Entries that survive a change of size keep their values; added ones are value-initialised, 0 for
// a count and empty for a text.
template <class T>
void ResizeTo(std::vector<T>& table, size_t size) {
  if (table.size() != size) table.resize(size);
}

// Like the two helpers below, it skips a link that resolves to nothing, so a screen may lack some
// of these widgets.
void Tint(const ui::Ref<ui::Image>& link, const ui::Color& color) {
  if (ui::Image* image = link.Get()) image->color = color;
}
void TintButton(const ui::Ref<ui::Button>& link, const ui::Color& color) {
  if (ui::Button* button = link.Get()) button->color = color;
}
void Picture(const ui::Ref<ui::Image>& link, const std::string& picture) {
  if (ui::Image* image = link.Get()) image->picture = picture;
}

}  // namespace

bool GeneralScr::IsSavedGame() const {
  return store().HasKey("SaveAfterTurn") && store().GetString("SaveAfterTurn") == "YES";
}

// True when the key is present with a value other than "YES". With the key missing, both this and
// IsSavedGame are false, so Data_Load neither reads saved countries nor applies Data_Default.
bool GeneralScr::IsNewGame() const {
  return store().HasKey("SaveAfterTurn") && !IsSavedGame();
}

// Lays out what depends on the chosen map before the start-up routine is scheduled: Data_Load
// indexes the country tables by number and relies on the sizes set here.
void GeneralScr::ScreenOpening() {
  ui::SetShown(Panel_Load, true);
  Scenario_ID = store().GetString("ScenarioID");
  // Only the menu opens these screens, always with a valid campaign; should the key hold anything
  // else, the screen plays the campaign it was built for rather than an empty map.
  ui::Object* map = nullptr;
  std::string chosen = Scenario_ID;
  if (chosen != "V" && chosen != "F1180" && chosen != "R") chosen = screen_scenario;
  if (chosen == "V") {
    map = Map_V_Prefab.Get();
    Map_Max_Scale = Map_V_Size;
  } else if (chosen == "F1180") {
    map = Map_F1180_Prefab.Get();
    Map_Max_Scale = Map_F1180_Size;
  } else if (chosen == "R") {
    map = Map_R_Prefab.Get();
    Map_Max_Scale = Map_R_Size;
  }
  const MapScr* m = map ? map->record_as<MapScr>() : nullptr;
  static const MapScr kNoMap;
  // With no map record, the empty one gives zero regions and zero countries, so the copying and
  // sizing below need no null checks.
  if (!m) m = &kNoMap;
  const size_t regions = m->Regions_IMG.size();
  const size_t countries = m->Countries_GOB.size();

  Regions_IMG = m->Regions_IMG;
  Countries_GOB = m->Countries_GOB;
  Countries_Buildings = m->Countries_Buldings;
  // Countries_GOB sets the number of countries; a building list of another length is cut or padded
  // to match, since the per-country tables share one index.
  Countries_Buildings.resize(countries);
  ResizeTo(Countries_Colors, countries);
  ResizeTo(Countries_Flags, countries);
  ResizeTo(Countries_FlagsColors, countries);
  ResizeTo(Countries_Names, countries);
  ResizeTo(Countries_Alive, countries);
  ResizeTo(Countries_Players, countries);
  ResizeTo(Countries_ArmyPass, countries);
  ResizeTo(Countries_NonAgressionPact, countries);
  ResizeTo(Countries_Gold, countries);
  ResizeTo(Countries_Food, countries);
  ResizeTo(Countries_Regions, countries);
  ResizeTo(Countries_Armies, countries);
  ResizeTo(Countries_Troops, countries);
  ResizeTo(Countries_Recruits, countries);
  for (auto* counter :
       {&C_Diplo_Trade_Rejected, &C_Diplo_Alliance_Rejected, &C_Diplo_Peace_Rejected,
        &C_Diplo_Trade_Accepted, &C_Diplo_Alliance_Accepted, &C_Diplo_WarDeclared_Accepted,
        &C_Diplo_Pact_Accepted, &C_Diplo_Pass_Accepted, &C_Diplo_Plea_Asked, &C_Diplo_Gold_Accepted,
        &C_Diplo_Food_Accepted}) {
    ResizeTo(*counter, countries);
  }
  ResizeTo(Regions_AbleForAttack, regions);
  for (size_t i = 0; i < countries; ++i) {
    // The map's own lists may be shorter than its country list: with 12 countries and 10 colours,
    // countries 10 and 11 get {0, 0, 0, 0}.
    Countries_Colors[i] =
        i < m->Countries_Colors.size() ? m->Countries_Colors[i] : ui::Color{0, 0, 0, 0};
    Countries_Flags[i] = i < m->Countries_Flags.size() ? m->Countries_Flags[i] : "";
    Countries_FlagsColors[i] =
        i < m->Countries_FlagsColors.size() ? m->Countries_FlagsColors[i] : ui::Color{0, 0, 0, 0};
  }
  scheduler().Start(ManualStart());
  StartMapZoom();
}

// Gives control back at each Wait while Panel_Load stays up. The texts come first because
// Data_Load later copies country names out of the language record.
routines::Task GeneralScr::ManualStart() {
  platform::SettingsStore& s = store();
  // Step 1: texts, music, sounds.
  language->ManualStart();
  // "NULL" marks a choice not yet made. A missing key, or a value such as "on" that matches
  // neither branch, ends as "ON". StartMusic is called for "OFF" too, after Music is set.
  Music = "NULL";
  if (s.HasKey("Music") && s.GetString("Music") == "ON") {
    Music = "ON";
    StartMusic();
  } else if (s.HasKey("Music") && s.GetString("Music") == "OFF") {
    Music = "OFF";
    StartMusic();
  }
  if (Music == "NULL") {
    Music = "ON";
    StartMusic();
  }
  Sounds = "NULL";
  if (s.HasKey("Sounds") && s.GetString("Sounds") == "ON") {
    Sounds = "ON";
    StartSounds();
  } else if (s.HasKey("Sounds") && s.GetString("Sounds") == "OFF") {
    Sounds = "OFF";
    StartSounds();
  }
  if (Sounds == "NULL") {
    Sounds = "ON";
    StartSounds();
  }
  co_await routines::Wait(0.1);

  // Step 2: the game.
  DataLoadedBool = false;
  // Returns early on a damaged save or a map without countries; DataLoadedBool then stays false,
  // while this routine carries on to its last line.
  Data_Load();
  co_await routines::Wait(0.1);

  // Step 3: the advert button, and the screen is ready.
  ui::SetShown(ADs_Button, false);
  if (AdIsAllowed == "YES") {
    ADs_SelectedBonus = 1;
    ui::SetShown(ADs_Button, true);
    StartAdvertCheck();
  }
  ui::SetShown(Panel_Load, false);
}

void GeneralScr::Data_Load() {
  platform::SettingsStore& s = store();
  if (const std::string damage = save_keys::DamageOf(*this); !damage.empty()) {
    SetAsideDamagedSave(damage);
    return;
  }
  const bool saved = IsSavedGame();

  Player_ID = s.GetInt("PlayerID");
  // Only a screen without a map gets here with a player it does not have.
  if (Player_ID < 0 || Player_ID >= CountryCount()) Player_ID = 0;
  TheNext_SelectedCountry = Player_ID;
  Scenario_ID = s.GetString("ScenarioID");
  Scenario_OffOn = s.GetString("ScenarioOffOn");
  save_keys::LoadCounts(*this);  // "CurrentingTurn" and "EvesCount"
  LoadSavedHeader();             // "AdAllowed" and the three stop switches
  if (saved) LoadSavedCountries();
  for (int32_t k = 0; k < CountryCount(); ++k) {
    if (CountryScr* c = Country(k)) c->ManualStart();
  }
  if (saved) save_keys::MendRelations(*this);
  for (int32_t r = 0; r < RegionCount(); ++r) {
    if (RegionScr* region = Region(r)) region->ManualStart();
  }
  // The names in the catalogue's language before the saved events are read: an event read back
  // opens its card (the end of the game at once), and the card names its country.
  const std::vector<std::string>* names = nullptr;
  if (Scenario_ID == "V") names = &language->Countries_Names_V;
  if (Scenario_ID == "F1180") names = &language->Countries_Names_F1180;
  if (Scenario_ID == "R") names = &language->Countries_Names_R;
  if (names) {
    for (size_t i = 0; i < Countries_Names.size() && i < names->size(); ++i)
      Countries_Names[i] = (*names)[i];
  }
  LoadEvents();
  if (CountryCount() == 0) return;
  Countries_Players[Player_ID] = "YES";

  const ui::Color& main = Countries_Colors[Player_ID];
  const ui::Color& flag = Countries_FlagsColors[Player_ID];
  const std::string& sprite = Countries_Flags[Player_ID];
  for (const auto* link : {&MainShield_Color, &MainArmyShield_1, &CTR_Armies_shield_1,
                           &CTR_ChosenShield_Color, &CTR_FlagColor}) {
    Tint(*link, main);
  }
  for (const auto* link : {&TheNextButton, &DiploButton, &Mini_Country_But, &Mini_Eco_But,
                           &Mini_Diplomacy_But, &PauseButton, &ADs_Button}) {
    TintButton(*link, main);
  }
  for (const auto* link :
       {&MainShield_Ico, &MainArmyShield_2, &CTR_Armies_shield_2, &CTR_ChosenShield_Ico,
        &CTR_FlagIco, &Mini_Eco_Inside, &Mini_Country_Inside, &Mini_Diplomacy_Inside,
        &TheNextButton_Inside, &DiploButton_Inside}) {
    Tint(*link, flag);
  }
  for (const auto* link :
       {&MainShield_Ico, &CTR_ChosenShield_Ico, &CTR_FlagIco, &Mini_Country_Inside}) {
    Picture(*link, sprite);
  }
  if (CTR_Country_Name) CTR_Country_Name->text = Countries_Names[Player_ID];
  RefreshResources_Player();

  if (IsNewGame()) Data_Default();
  DIP_RefreshAlliances();
  RefreshResources_Player();
  DataLoadedBool = true;
  RefreshRegionsCount_ALL();
  // A country dies when it holds no region; one saved as dead that still holds some lives on
  // (the regions are what the map shows and what every rule counts).
  if (saved) {
    for (int32_t k = 0; k < CountryCount(); ++k) {
      if (Countries_Regions[k] > 0) Countries_Alive[k] = "YES";
    }
  }
  if (saved) {
    chronicle::Load(*this);
  } else {
    chronicle::Start(*this);
  }
}

void GeneralScr::SetAsideDamagedSave(const std::string& damage) {
  // Nothing of the save has been read. The keys stay as they are for whoever wants to mend them;
  // without "SaveAfterTurn" they are no game, as when nothing was ever saved, and the menu opens.
  platform::SettingsStore& s = store();
  const std::string marker = s.GetString("SaveAfterTurn");
  const bool set_aside =
      s.SetString("DamagedSave", damage + " (\"SaveAfterTurn\" was \"" + marker + "\")") &&
      s.Remove("SaveAfterTurn");
  // A store that takes no writes keeps the save as it is: it is refused again at every opening.
  const std::string what = "the saved game is damaged: " + damage +
                           (set_aside ? "; it was set aside (key \"DamagedSave\")"
                                      : "; it could not be set aside (" + s.LastError() + ")") +
                           " and the game starts as with no save";
  screen->services().log->Line(what);
  // Set aside, the menu's card says so; not set aside, the store's card tells why.
  if (platform::StoreNotice* notice = screen->services().store_notice; notice && !set_aside)
    notice->text = what;
  screen->services().screens->OpenScreen(0);
}

// Goes straight to screen 0; nothing is written to the store here.
void GeneralScr::But_BackToTheMenu() {
  screen->services().screens->OpenScreen(0);
}

void GeneralScr::But_Quit() {
  screen->services().screens->Quit();
}
