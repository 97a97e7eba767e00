// The main menu's controller (screen 0): continuing the saved campaign, choosing a new one with
// its country and start, the tutorial, the language, music and sound switches, quitting, and the
// advertising note of the first start. It talks to the campaign screens only through the store.
//
// Provides: `MMenuScr` with its fields in declared order, its links by field name (the menu's
// links, then the buttons the layout binds, so that every button can be pressed by name), its
// operations by name, and the menu catalogue's filling in either language.
// Leaves out: laying the objects out (layout/menu_screen.cpp) and what the menu track sounds
// like (the sound backend plays whatever clip the layout assigns).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/screen.h"
#include "platform/ui.h"

// The menu's links in the dump's order: its parts, then its labels (one per ML_MENU_LABEL row of
// the catalogue list, which fills each by its field name), then the buttons. L is a single link,
// LA an array (see ML_DECLARE_LINK).
#define MMENU_SCR_PART_LINKS(L, LA)                                     \
  L(ui::Button, ContinueButton)                                         \
  L(ui::Object, Panel_MainButtons)                                      \
  L(ui::Object, Panel_MiniButtons)                                      \
  L(ui::Object, Panel_SureNewGame)                                      \
  L(ui::Object, Panel_SureQuit)                                         \
  L(ui::Object, Panel_Note)                                             \
  L(ui::Object, Panel_Scenario)                                         \
  L(ui::Object, Panel_Loading)                                          \
  /* The word that a saved game could not be read and was set aside. */ \
  L(ui::Object, Panel_DamagedSave)                                      \
  /* The word that the store failed. */                                 \
  L(ui::Object, Panel_StoreNotice)                                      \
  L(ui::Text, StoreNotice_Text)                                         \
  L(ui::Text, SP_ScenarioTitle)                                         \
  L(ui::Object, SP_V_Map)                                               \
  L(ui::Object, SP_F1180_Map)                                           \
  L(ui::Object, SP_R_Map)                                               \
  L(ui::Object, SP_V_CountriesGroup)                                    \
  L(ui::Object, SP_F1180_CountriesGroup)                                \
  L(ui::Object, SP_R_CountriesGroup)                                    \
  L(ui::Button, SP_RightScenario)                                       \
  L(ui::Button, SP_LeftScenario)                                        \
  LA(ui::Image, SP_V_Countries_Color)                                   \
  LA(ui::Image, SP_V_Countries_Ico)                                     \
  LA(ui::Image, SP_F1180_Countries_Color)                               \
  LA(ui::Image, SP_F1180_Countries_Ico)                                 \
  LA(ui::Image, SP_R_Countries_Color)                                   \
  LA(ui::Image, SP_R_Countries_Ico)                                     \
  L(ui::Image, SP_ChoosenShield_Color)                                  \
  L(ui::Image, SP_ChoosenShield_Ico)                                    \
  L(ui::Text, SP_ChoosenShield_Name)                                    \
  /* The mark on the chosen country's button, per campaign. */          \
  LA(ui::Object, SP_V_Countries_Mark)                                   \
  LA(ui::Object, SP_F1180_Countries_Mark)                               \
  LA(ui::Object, SP_R_Countries_Mark)                                   \
  L(ui::Object, Sounds_ON_Ico)                                          \
  L(ui::Object, Sounds_OFF_Ico)                                         \
  L(ui::Object, Music_ON_Ico)                                           \
  L(ui::Object, Music_OFF_Ico)                                          \
  L(ui::Object, Language_EN)                                            \
  L(ui::Object, Language_RU)                                            \
  L(ui::Object, V_Map)                                                  \
  L(ui::Object, F1180_Map)                                              \
  L(ui::Object, R_Map)                                                  \
  L(ui::Object, V_Map_L)                                                \
  L(ui::Object, F1180_Map_L)                                            \
  L(ui::Object, R_Map_L)

// The other buttons the layout binds, so that a script presses them by name.
#define MMENU_SCR_BUTTON_LINKS(L, LA)       \
  L(ui::Button, NewGameButton)              \
  L(ui::Button, TutorialButton)             \
  L(ui::Button, QuitButton)                 \
  L(ui::Button, LanguageButton)             \
  L(ui::Button, MusicButton)                \
  L(ui::Button, SoundsButton)               \
  L(ui::Button, ADsNoteButton)              \
  L(ui::Button, IAgreeButton)               \
  L(ui::Button, DamagedSave_OkButton)       \
  L(ui::Button, StoreNotice_OkButton)       \
  L(ui::Button, SureNewGame_YesButton)      \
  L(ui::Button, SureNewGame_NoButton)       \
  L(ui::Button, SureQuit_YesButton)         \
  L(ui::Button, SureQuit_NoButton)          \
  L(ui::Button, SP_CloseButton)             \
  L(ui::Button, SP_StartButton)             \
  L(ui::Button, SP_StartPlainButton)        \
  LA(ui::Button, SP_V_Countries_Button)     \
  LA(ui::Button, SP_F1180_Countries_Button) \
  LA(ui::Button, SP_R_Countries_Button)

struct MMenuScr final : public platform::Controller {
  std::string Language = "NULL";
  std::string Sounds = "NULL";
  std::string Music = "NULL";
  std::string SaveAfterTurn;
  int32_t Player_ID = 1;
  std::string Scenario_ID;
  std::string Scenario_OffOn = "ON";
  std::string SP_Scenario_ID = "V";
  std::vector<std::string> SP_V_Countries_Names, SP_F1180_Countries_Names, SP_R_Countries_Names;
  // The campaigns' descriptions (ML_MENU_STRING rows of the catalogue list).
#define ML_MENU_STRING(field, english, russian) std::string field;
#include "frontend/catalogue.def"

  MMENU_SCR_PART_LINKS(ML_DECLARE_LINK, ML_DECLARE_LINKS)
#define ML_MENU_LABEL(field, english, russian) ui::Ref<ui::Text> field;
#include "frontend/catalogue.def"
  MMENU_SCR_BUTTON_LINKS(ML_DECLARE_LINK, ML_DECLARE_LINKS)

  std::unique_ptr<platform::AudioSource> Audi_Track_1;
  std::vector<std::unique_ptr<platform::AudioSource>> SoundsFX;

  // The screen the menu runs on: its store, system language and screen switcher.
  platform::Screen* screen = nullptr;

  // --- The menu's operations ---
  void StartUp();
  void SP_Right();
  void SP_Leftt();
  void SP_ChooseCountry_1();
  void SP_ChooseCountry_2();
  void SP_ChooseCountry_3();
  void SP_ChooseCountry_4();
  void SP_ChooseCountry_5();
  // Every campaign has five countries: a sixth button keeps the choice as it is.
  void SP_ChooseCountry_6();
  void SP_ChooseCountry_Set();
  void But_Scenario_ON();
  void But_Scenario_OFF();
  void But_StartNewGame();
  void But_StartNewGameStart();
  void But_ContinueGame();
  void But_StartTutorial();
  // The player has read that the saved game was set aside: it is not told again.
  void But_DamagedSaveSeen();
  // The player has read what failed in the store: the card closes, or the game quits when no
  // store could be used.
  void But_StoreNoticeSeen();
  // Tells the player on the store card: `heading` (a catalogue text) over `detail` (the report).
  void ShowStoreNotice(const std::string& heading, const std::string& detail, bool fatal);
  // After a write of the menu's own: a failed one is told once per opening of the menu.
  void StoreWritten(bool ok);
  bool store_unusable = false;  // no store could be used: the card's button quits
  bool store_failure_told = false;
  void But_IAgreeNote();
  void But_QuitGame();
  void But_QuitGame_YES();
  void ChangeLanguage();
  void SetLanguage_EN();
  void SetLanguage_RU();
  // Music and sounds (menu_sound.cpp).
  void SetMusic();
  void SetSounds();
  void StartMusic();
  void StartSounds();

  // --- The wiring the menu's buttons need beyond those ---
  // "New game": the campaign panel.
  void But_NewGame();
  void But_CloseScenario();
  // "Start" and "Start without scenario": the start, then the new game.
  void But_Start();
  void But_StartWithoutScenario();
  void But_SureNewGame_No();
  void But_SureQuit_No();
  // "ADs note": the advertising note again.
  void But_ADsNote();
  // Escape on the desktop: closes the topmost card, or asks whether to quit.
  void Escape();

  // Whether the store holds a saved game ("SaveAfterTurn" = "YES"), as Continue and a new game
  // ask it.
  bool HasSavedGame() const;

  std::string_view ControllerName() const override {
    return "MMenuScr";
  }
  void VisitLinks(ui::LinkVisitor& v) override;
  void VisitFields(platform::FieldVisitor& v) override;
  void RegisterOperations(std::map<std::string, platform::Operation>& operations) override;

 private:
  platform::SettingsStore& store() const {
    return *screen->services().store;
  }
  void SetLanguage(const std::string& code);
  void ShowCampaign(const std::string& scenario);
  void ShowSavedPictures(const std::string& scenario, bool menu_picture, bool loading_picture);
  void OpenScreen(int number);
  const std::string& Description(const std::string& scenario) const;
};
