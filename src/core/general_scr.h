// The world state of a campaign screen: the game state, the per-country tables, the regions, the
// values given by the map data, the turn machinery and the links to every panel of the screen.
// Every record reaches it through its `MainScr` link and reads and writes its fields directly.
// Each operation is defined in the source file of the subsystem that owns it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/battle_fact.h"
#include "events/event_answers.h"
#include "frontend/sound_kind.h"
#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/screen.h"
#include "platform/ui.h"

struct CountryScr;
struct RegionScr;
struct ArmyScr;
struct EventScr;
struct LanguageScr;
struct ScenarioData;

// Links to the objects of the campaign screen, by panel. L is a single link, LA an array of
// slots (see ML_DECLARE_LINK).
#define GENERAL_SCR_LINKS(L, LA)                                                           \
  /* Loading and blocking. */                                                              \
  L(ui::Object, Panel_Load)                                                                \
  L(ui::Object, Panel_Load_V)                                                              \
  L(ui::Object, Panel_Load_F1180)                                                          \
  L(ui::Object, Panel_Load_R)                                                              \
  L(ui::Image, BlockingPanel)                                                              \
  L(ui::Text, WarmingText)                                                                 \
  /* Main bar. */                                                                          \
  L(ui::Button, TheNextButton)                                                             \
  L(ui::Image, TheNextButton_Inside)                                                       \
  L(ui::Button, PauseButton)                                                               \
  L(ui::Button, ADs_Button)                                                                \
  L(ui::Button, DiploButton)                                                               \
  L(ui::Image, DiploButton_Inside)                                                         \
  L(ui::Button, Mini_Country_But)                                                          \
  L(ui::Image, Mini_Country_Inside)                                                        \
  L(ui::Button, Mini_Eco_But)                                                              \
  L(ui::Image, Mini_Eco_Inside)                                                            \
  L(ui::Button, Mini_Diplomacy_But)                                                        \
  L(ui::Image, Mini_Diplomacy_Inside)                                                      \
  L(ui::Image, MainShield_Color)                                                           \
  L(ui::Image, MainShield_Ico)                                                             \
  L(ui::Object, MainResources_Gob)                                                         \
  L(ui::Image, MainArmyShield_1)                                                           \
  L(ui::Image, MainArmyShield_2)                                                           \
  L(ui::Text, MainArmyText)                                                                \
  L(ui::Text, MainGoldText)                                                                \
  /* Upkeep labels. */                                                                     \
  L(ui::Text, Costs_gold_for_troopsTxt)                                                    \
  L(ui::Text, Costs_food_for_troopsTxt)                                                    \
  L(ui::Text, Costs_gold_for_recruitsTxt)                                                  \
  L(ui::Text, Costs_food_for_recruitsTxt)                                                  \
  /* Diplomacy panel. */                                                                   \
  L(ui::Object, DIP_BlockActins)                                                           \
  L(ui::Object, DIP_ChosenShield_Main)                                                     \
  L(ui::Image, DIP_ChosenShield_Color)                                                     \
  L(ui::Image, DIP_ChosenShield_Ico)                                                       \
  L(ui::Object, DIP_Actions_N)                                                             \
  L(ui::Object, DIP_Actions_War)                                                           \
  L(ui::Object, DIP_Allies_P)                                                              \
  L(ui::Object, DIP_Tradeings_P)                                                           \
  L(ui::Object, DIP_AtWarWith_P)                                                           \
  L(ui::Object, DIP_TheirDecidesion_P)                                                     \
  L(ui::Text, DIP_TheirDecidesion_T)                                                       \
  L(ui::Object, DIP_Attitude_P)                                                            \
  L(ui::Text, DIP_Attitude_T)                                                              \
  LA(ui::Button, DIP_CountryFlags_Main)                                                    \
  LA(ui::Image, DIP_CountryFlags_Color)                                                    \
  LA(ui::Image, DIP_CountryFlags_Icons)                                                    \
  LA(ui::Text, DIP_CountryFlags_Names)                                                     \
  L(ui::Button, DIP_But_Allies_B)                                                          \
  L(ui::Text, DIP_But_Allies_T)                                                            \
  L(ui::Button, DIP_But_Trade_B)                                                           \
  L(ui::Text, DIP_But_Trade_T)                                                             \
  L(ui::Button, DIP_But_Pact_B)                                                            \
  L(ui::Text, DIP_But_Pact_T)                                                              \
  L(ui::Button, DIP_But_ArmyPass_B)                                                        \
  L(ui::Text, DIP_But_ArmyPass_T)                                                          \
  LA(ui::Image, DIP_Ally_Colors)                                                           \
  LA(ui::Image, DIP_Trade_Colors)                                                          \
  LA(ui::Image, DIP_War_Colors)                                                            \
  LA(ui::Image, DIP_Ally_Ico)                                                              \
  LA(ui::Image, DIP_Trade_Ico)                                                             \
  LA(ui::Image, DIP_War_Ico)                                                               \
  /* The diplomacy panel's own parts: the panel, the veil behind it, its close button, the \
     chosen country's name and attitude meter, the group of acts, and the act buttons. */  \
  L(ui::Object, DIP_Panel)                                                                 \
  L(ui::Button, DIP_Veil)                                                                  \
  L(ui::Button, DIP_Close_B)                                                               \
  L(ui::Text, DIP_ChosenName_T)                                                            \
  L(ui::Image, DIP_Attitude_Meter)                                                         \
  L(ui::Object, DIP_Acts)                                                                  \
  L(ui::Button, DIP_But_War_B)                                                             \
  L(ui::Button, DIP_But_Peace_B)                                                           \
  L(ui::Button, DIP_But_Gift50_B)                                                          \
  L(ui::Button, DIP_But_Gift200_B)                                                         \
  L(ui::Button, DIP_But_Gift500_B)                                                         \
  L(ui::Button, DIP_But_AskGold50_B)                                                       \
  L(ui::Button, DIP_But_AskGold200_B)                                                      \
  L(ui::Button, DIP_But_AskFood20_B)                                                       \
  L(ui::Button, DIP_But_AskFood50_B)                                                       \
  /* Country panel. */                                                                     \
  L(ui::Text, CTR_Gold)                                                                    \
  L(ui::Text, CTR_Food)                                                                    \
  L(ui::Text, CTR_Armies)                                                                  \
  L(ui::Image, CTR_Armies_shield_1)                                                        \
  L(ui::Image, CTR_Armies_shield_2)                                                        \
  L(ui::Text, CTR_Regions)                                                                 \
  L(ui::Text, CTR_Troops)                                                                  \
  L(ui::Text, CTR_Recruits)                                                                \
  L(ui::Image, CTR_ChosenShield_Color)                                                     \
  L(ui::Image, CTR_ChosenShield_Ico)                                                       \
  L(ui::Text, CTR_Country_Name)                                                            \
  L(ui::Text, CTR_ch_BakerysWork)                                                          \
  L(ui::Text, CTR_ch_MinesWork)                                                            \
  L(ui::Text, CTR_ch_CampsWork)                                                            \
  L(ui::Image, CTR_FlagColor)                                                              \
  L(ui::Image, CTR_FlagIco)                                                                \
  LA(ui::Image, CTR_Ally_Colors)                                                           \
  LA(ui::Image, CTR_Trade_Colors)                                                          \
  LA(ui::Image, CTR_War_Colors)                                                            \
  LA(ui::Image, CTR_Ally_Ico)                                                              \
  LA(ui::Image, CTR_Trade_Ico)                                                             \
  LA(ui::Image, CTR_War_Ico)                                                               \
  /* Economy panel. */                                                                     \
  L(ui::Text, ECO_Bake_Count_Txt)                                                          \
  L(ui::Text, ECO_Bake_Profit_Txt)                                                         \
  L(ui::Text, ECO_Mine_Count_Txt)                                                          \
  L(ui::Text, ECO_Mone_Profit_Txt)                                                         \
  L(ui::Text, ECO_Camp_Count_Txt)                                                          \
  L(ui::Text, ECO_Camp_Profit_Txt)                                                         \
  L(ui::Text, ECO_Trade_Count_Txt)                                                         \
  L(ui::Text, ECO_Trade_Gold_Profit_Txt)                                                   \
  L(ui::Text, ECO_Trade_Food_Profit_Txt)                                                   \
  L(ui::Text, ECO_General_Gold_Profit)                                                     \
  L(ui::Text, ECO_General_Gold_Costs)                                                      \
  L(ui::Text, ECO_General_Food_Profit)                                                     \
  L(ui::Text, ECO_General_Food_Costs)                                                      \
  /* Rewarded video. */                                                                    \
  L(ui::Image, ADs_AvaliablePoint)                                                         \
  L(ui::Button, ADs_WatchBut)                                                              \
  /* Battle result. */                                                                     \
  L(ui::Object, BattleResult_P)                                                            \
  L(ui::Text, BattleResult_T)                                                              \
  L(ui::Image, BattleResult_I)                                                             \
  /* Objects the map data supplies: templates, containers, the zoomed content. */          \
  L(ui::Object, Map_V_Prefab)                                                              \
  L(ui::Object, Map_F1180_Prefab)                                                          \
  L(ui::Object, Map_R_Prefab)                                                              \
  L(ui::Object, EventsPrefab)                                                              \
  L(ui::Object, Events_List)                                                               \
  L(ui::Object, ArmyPrefad)                                                                \
  L(ui::Object, ArmyList)                                                                  \
  L(ui::Object, MapContent)

struct GeneralScr : platform::Controller {
  // --- Game state ---
  int32_t CurrentingTurn = 0;
  std::string Scenario_ID;
  std::string Scenario_OffOn;
  bool General_DefeatVictoryShown = false;
  int32_t Player_ID = 0;
  // Balance runs: the player's country is run by the computer as well. Never saved.
  bool All_Computer = false;
  int32_t Eves_Count = 0;
  std::string AdIsAllowed;
  std::string Music;
  std::string Sounds;
  std::string Stop_Bake;
  std::string Stop_Mine;
  std::string Stop_Camp;
  int32_t TheNext_SelectedCountry = 0;
  // Told at once whenever another country starts to act in the end of turn, so that the sign of
  // whose turn it is never lags a frame behind (set by the screen's layout; may be empty).
  std::function<void()> OnActingCountry;
  // An end of turn is being played (its button is not pressable then; a second run started by
  // name inside it would play the turn twice).
  bool EndOfTurnRunning = false;
  // Told whenever a country's answer to the player's act is shown on the diplomacy panel, so that
  // an answer the same as the last one is still seen to come (set by the layout; may be empty).
  std::function<void()> OnAnswerShown;
  // Told whenever the diplomacy panel's treaty buttons have been set for the chosen country, so
  // that the layout shows only what the player can act on (set by the layout; may be empty).
  std::function<void()> OnTreatiesShown;
  // Told of every battle as it ends, the computer's and the player's alike (set by the layout for
  // the turn report; may be empty).
  std::function<void(const BattleFact&)> OnBattle;
  // Told as the end of turn begins, before anything of it is played, and once it has handed the
  // turn back (set by the layout for the turn report; may be empty).
  std::function<void()> OnEndOfTurnBegins;
  std::function<void()> OnTurnHandedBack;
  // The faces of a building lever while its kind works and while it is stopped (set by the
  // layout; a lever keeps its colour while they are unset).
  ui::Color LeverWorkingFace{0, 0, 0, 0}, LeverStoppedFace{0, 0, 0, 0};
  int32_t DIP_SelectedCountry = 0;
  ui::Ref<RegionScr> SelectedRegion;
  ui::Ref<ArmyScr> SelectedArmy;
  ui::Ref<EventScr> SelectedEvent;
  std::string BattleResult_S;
  int32_t ADs_SelectedBonus = 0;
  bool DataLoadedBool = false;
  bool TextClearingStarted = false;

  // --- Per-country tables, by country index ---
  std::vector<ui::Ref<ui::Object>> Countries_GOB;  // each carries its CountryScr
  std::vector<ui::Color> Countries_Colors;
  std::vector<std::string> Countries_Flags;  // flag pictures
  std::vector<ui::Color> Countries_FlagsColors;
  std::vector<std::string> Countries_Buildings;  // building-mark pictures
  std::vector<std::string> Countries_Names;
  std::vector<std::string> Countries_Players;
  std::vector<std::string> Countries_Alive;
  std::vector<std::string> Countries_ArmyPass;
  std::vector<std::string> Countries_NonAgressionPact;
  std::vector<int32_t> Countries_Gold;
  std::vector<int32_t> Countries_Food;
  std::vector<int32_t> Countries_Recruits;
  std::vector<int32_t> Countries_Regions;
  std::vector<int32_t> Countries_Armies;
  std::vector<int32_t> Countries_Troops;

  // --- The chronicle: each country's regions at the start of each turn, from
  // Chronicle_FirstTurn on (core/chronicle.h); saved under keys of its own ---
  int32_t Chronicle_FirstTurn = 0;
  std::vector<std::vector<int32_t>> Chronicle_Regions;  // by country, then by turn

  // --- Diplomacy cool-down counters, by country index; zero at every opening ---
  std::vector<int32_t> C_Diplo_Trade_Rejected;
  std::vector<int32_t> C_Diplo_Alliance_Rejected;
  std::vector<int32_t> C_Diplo_Peace_Rejected;
  std::vector<int32_t> C_Diplo_Trade_Accepted;
  std::vector<int32_t> C_Diplo_Alliance_Accepted;
  std::vector<int32_t> C_Diplo_WarDeclared_Accepted;
  std::vector<int32_t> C_Diplo_Pact_Accepted;
  std::vector<int32_t> C_Diplo_Pass_Accepted;
  std::vector<int32_t> C_Diplo_Plea_Asked;
  std::vector<int32_t> C_Diplo_Gold_Accepted;
  std::vector<int32_t> C_Diplo_Food_Accepted;

  // --- Regions ---
  std::vector<ui::Ref<ui::Image>> Regions_IMG;  // each carries its RegionScr
  std::vector<std::string> Regions_AbleForAttack;

  // --- Computed figures ---
  int32_t Costs_gold_for_troops = 0;
  int32_t Costs_food_for_troops = 0;
  int32_t Costs_gold_for_recruits = 0;
  int32_t Costs_food_for_recruits = 0;
  int32_t ECO_Bake_Count_Int = 0;
  int32_t ECO_Bake_Profit_Int = 0;
  int32_t ECO_Mine_Count_Int = 0;
  int32_t ECO_Mine_Profit_Int = 0;
  int32_t ECO_Camp_Count_Int = 0;
  int32_t ECO_Camp_Profit_Int = 0;
  int32_t ECO_Trade_Count_Int = 0;
  int32_t ECO_Trade_Gold_Profit_Int = 0;
  int32_t ECO_Trade_Food_Profit_Int = 0;

  // --- Values given by the map data ---
  int32_t Limit_of_Gold = 0;
  int32_t Limit_of_Food = 0;
  int32_t Limit_of_Recruits = 0;
  int32_t Price_For_Bakery = 0;
  int32_t Price_For_Mine = 0;
  int32_t Price_For_Camp = 0;
  int32_t Price_For_Army = 0;
  int32_t Profit_For_Tradeing_Gold = 0;
  int32_t Profit_For_Tradeing_Food = 0;
  float Map_V_Size = 0;
  float Map_F1180_Size = 0;
  float Map_R_Size = 0;
  float Map_Min_Scale = 0;
  float Map_CloseSizeAdding = 0;
  ui::Color MyRedColor;
  ui::Color MyGreenColor;
  ui::Color DeadCountryMainColor;
  ui::Color DeadCountryIcoColor;
  std::vector<std::unique_ptr<platform::AudioSource>> MusicFX;
  std::vector<std::unique_ptr<platform::AudioSource>> SoundsFX;

  // --- Private routine state ---
  bool Music_NothingIsplaying = false;
  int32_t Music_RandomInt = 0;
  int32_t Music_PlayingInt = 0;
  int32_t Music_Lenght = 0;
  float length_start = 0;
  float length_after = 0;
  bool leghth_set = false;
  float Map_Max_Scale = 0;

  // --- Links to the screen's objects, by panel ---
  GENERAL_SCR_LINKS(ML_DECLARE_LINK, ML_DECLARE_LINKS)

  // --- What the screen gives the world state (not game state) ---
  platform::Screen* screen = nullptr;
  LanguageScr* language = nullptr;
  // The map data of the scenario being played; read only.
  const ScenarioData* scenario = nullptr;
  // The campaign this screen was built for ("V", "F1180" or "R").
  std::string screen_scenario;
  // The tutorial's screen: its prepared situation is played as it stands (no new-game setup).
  bool tutorial = false;
  // Why the last save failed; empty after a save that was stored whole.
  std::string save_error;
  // The event count this screen's last whole save left in the store (-1: none yet, or it failed).
  // Rows beyond it were removed then, so the next save looks for stale rows only when the list
  // got shorter.
  int32_t event_rows_saved = -1;

  // --- Start-up and leaving ---
  // Takes the scenario's map record, sizes every table and starts the opening routines.
  void ScreenOpening();
  routines::Task ManualStart();
  void Data_Load();
  // A store whose game cannot be a game of this screen: set aside unread, with a message.
  void SetAsideDamagedSave(const std::string& damage);
  // "SaveAfterTurn" holds "YES": a saved game is loaded. Holds anything else: a new game.
  bool IsSavedGame() const;
  bool IsNewGame() const;
  // Writes the whole game in one store transaction; `save_error` says why when it could not.
  void Data_Save();
  // The saved keys of the header and of the per-country tables (loading a saved game).
  void LoadSavedHeader();
  void LoadSavedCountries();
  // --- Events ---
  // Re-creates the stored events in the event list (`Eves_Count` of them).
  void LoadEvents();
  // Writes every event of the list under its position and sets `Eves_Count`.
  void SaveEvents();
  // The first steps of every event's creation: copies the event template as the last entry of the
  // list, resets it (Wapeing) and sets its kind. The caller sets the other fields, then calls the
  // entry's ManualStart (and TabOn for the kinds that open at once).
  EventScr* CreateEvent(const std::string& kind);
  // Destroys every entry of the event list (the start of every end of turn).
  void DestroyAllEvents();
  // The answers of the event panels: each runs the answer of the same name on the selected event.
  EVENT_ANSWERS(ML_DECLARE_ANSWER)
  // Sets up a new game: the landing in the Viking campaign, then the historical starting tables.
  void Data_Default();
  // A country without land takes a marked region, at war with its owner.
  void Landing();
  void But_BackToTheMenu();
  void But_Quit();

  // --- Economy ---
  void RecheckResources_ForTradeProfit();
  void RecheckResources_ForCosts();
  void RecheckResources_ForCostsOff();
  void RecheckResources_ForLimit();
  void RefreshResources_Player();
  void RefreshRegionsCount_ALL();
  void CleanWarming_Act();
  void RecheckEnemyDistanceForRegions();
  // Appends a catalogue text to the warning line and schedules its clearing.
  void Warn(const std::string& text);
  // Creates and shows a notice event of this kind.
  void Notice(const std::string& kind);

  // --- Country and economy panels, on the player's country ---
  // Fills the relation rows and the lever labels of the country panel as it opens.
  void Ctr_TabOnOpen();
  // Stop or resume every building of a kind (from the next end of turn on).
  void CTR_StartStop_Bake();
  void CTR_StartStop_Mine();
  void CTR_StartStop_Camp();
  // Empties every slot of a kind in the player's regions; nothing is refunded.
  void CTR_DestroyAll_Bake();
  void CTR_DestroyAll_Mine();
  void CTR_DestroyAll_Camp();
  void CTR_Recruits_Minus10();
  void CTR_Recruits_Minus50();
  void CTR_Recruits_MinusALL();
  // Counts this turn's buildings, yields, trade and upkeep onto the economy panel as it opens.
  void ECO_TabOnOpen();

  // --- End of turn ---
  // The end-of-turn button: starts the routine that plays every computer-run country's turn.
  void TheNext_Act();
  routines::Task TheNext_IE();
  // The turn of the computer-run country TheNext_SelectedCountry.
  routines::Task TheNext_ComputerTurn();
  // Whether a region belongs to a country (by its colour) or is ground of one of its allies.
  bool IsGroundOf(const RegionScr& region, int32_t country) const;
  // Whether the player has met the scenario's victory condition.
  bool PlayerHasWon() const;
  // Whether country k's moves, hiring, diplomacy and income are the player's own (not the
  // computer's).
  bool PlayedByHand(int32_t k) const { return !All_Computer && k == Player_ID; }

  // --- Hiring, forwarded to the selected region or army ---
  void Army_Hire();
  void Troops_Add();
  void Troops_CallBack();
  // Disbands the selected army: 100 of its troops are lost, the rest go back to the recruits.
  void Army_Destroy();

  // --- Region and army panels, buildings, garrisons, the player's moves; forwarded to the
  // selected region or army ---
  void TabOnBuild_1();
  void TabOnBuild_2();
  void TabOnBuild_3();
  void Build_Bakery();
  void Build_Mine();
  void Build_Camp();
  void Build_Destroy();
  void Garrison_Add();
  void Garrison_CallBack();
  void CHB_Back();
  void CH_GotoArmy();
  void CH_GotoRegion();
  void CH_ClosePanel();
  void CH_Region_Ask();
  void CH_Region_Give();
  // Hides every movement marker and shows every shield.
  void OffAllPoints();
  // Shows the markers around the selected army.
  void Army_Move();
  // The pre-attack panel's two buttons, and the neutral-lands panel's three.
  void PreAttack_Cancel();
  void PreAttack_Attack();
  void PRE_M_A_N_Cancel();
  void PRE_M_A_N_Diplomacy();
  void PRE_M_A_N_War();
  // After the selected army moved or fought: its panel again, or closed when it fell.
  void RefreshArmyPanel();
  // The region whose links reach the shared panels: the selected one, else the first.
  RegionScr* PanelHolder() const;

  // --- Music, sounds, adverts, zoom ---
  void StartMusic();
  void StartSounds();
  // Plays the screen's effect of this kind; with "Sounds" = "OFF" its volume is 0 and nothing is
  // heard. Any panel or rule may call it at the moment the player expects the sound.
  void PlaySound(SoundKind kind);
  // How many effects have been played on this screen (a button that played its own sound gets no
  // tap sound on top).
  uint64_t sounds_played = 0;
  // Starts the availability routine of the rewarded video (the last step of the start-up).
  void StartAdvertCheck();
  void ADs_Select_1();
  void ADs_Select_2();
  void ADs_Select_3();
  void ADs_Select_4();
  void ADs_Watch();
  void ADs_OffForThisGame();
  routines::Task ADs_OnOff();
  routines::Task ADs_TurnOnButtAfterWatch();
  // What the advert service reports once the video has closed.
  void ADs_Result(platform::AdResult result);
  // Starts the pinch-zoom routine (with the screen's opening).
  void StartMapZoom();
  routines::Task MapZoom();
  void MapCloseUP();

  // --- Battles ---
  // The pre-attack panel's Attack: the selected region's battle, then the selected army's move.
  void Battle_Auto();
  // Shows the result panel with the last result.
  void Battle_Result();
  // The result panel's close button.
  void But_BattleResult_Close();

  // --- Diplomacy ---
  void DIP_RecheckAttitudesForLimit();
  void DIP_RecheckForDealBlockBreak();
  void DIP_RefreshAlliances();
  // The diplomacy panel: opening it fills the country row and shows the chosen country (the
  // first living one when none is chosen); a slot's tap chooses the country shown in it.
  void Dip_TabOnOpen();
  void Dip_TabOnOnCountry_1();
  void Dip_TabOnOnCountry_2();
  void Dip_TabOnOnCountry_3();
  void Dip_TabOnOnCountry_4();
  void Dip_TabOnOnCountry_5();
  void Dip_TabOnOnCountry_Result();
  void DIP_RefreshButtons();
  void DIP_Close();
  // The player's acts towards the chosen country; none runs while DIP_BlockActins is shown.
  void DIP_But_WarPeace();
  void DIP_But_Alliance();
  void DIP_But_Trade();
  void DIP_But_Pact();
  void DIP_But_ArmyPass();
  void DIP_But_Send_50_Gold();
  void DIP_But_Send_200_Gold();
  void DIP_But_Send_500_Gold();
  void DIP_But_Ask_50_Gold();
  void DIP_But_Ask_200_Gold();
  void DIP_But_Ask_20_Food();
  void DIP_But_Ask_50_Food();

  // --- Access to the records by index ---
  CountryScr* Country(int32_t index) const;
  RegionScr* Region(int32_t index) const;
  int32_t CountryCount() const { return static_cast<int32_t>(Countries_GOB.size()); }
  // Whether an index read from a record or a store names a country of this map.
  bool IsCountry(int32_t index) const { return index >= 0 && index < CountryCount(); }
  // A country's name in the catalogue's language; empty for an index that names none.
  std::string CountryName(int32_t index) const;
  int32_t RegionCount() const { return static_cast<int32_t>(Regions_IMG.size()); }
  platform::SettingsStore& store() const { return *screen->services().store; }
  platform::RandomSource& random() const { return *screen->services().random; }
  routines::Scheduler& scheduler() const { return screen->scheduler(); }
  ui::Scene& scene() const { return screen->scene(); }

  // --- Controller ---
  std::string_view ControllerName() const override { return "GeneralScr"; }
  void VisitLinks(ui::LinkVisitor& v) override;
  void VisitFields(platform::FieldVisitor& v) override;
  void RegisterOperations(std::map<std::string, platform::Operation>& operations) override;
  // Each subsystem registers the operations it owns, in its own operations.cpp, so that adding
  // operations to one subsystem never touches another's list.
  using Operations = std::map<std::string, platform::Operation>;
  void RegisterCoreOperations(Operations& ops);
  void RegisterCountryPanelOperations(Operations& ops);
  void RegisterMapOperations(Operations& ops);
  void RegisterDiplomacyOperations(Operations& ops);
  void RegisterEventOperations(Operations& ops);
  void RegisterFrontendOperations(Operations& ops);

 private:
  routines::Task ClearWarningLine();
  void TabOnBuild(int32_t slot);
  routines::Task MusicShuffle();
  // The advert callback may come after the screen has gone (a video left running while the
  // player went back to the menu): it holds this only weakly.
  std::shared_ptr<GeneralScr*> alive_ = std::make_shared<GeneralScr*>(this);
};
