// The game catalogue of a campaign or tutorial screen: every text the player reads there.
//
// Provides: `LanguageScr` with its fields in declared order (the stored language code, the scenario
// code, the country names of the three campaigns and 168 labels and strings), the filling of those
// fields for a language code, and the list of the three name arrays by field name. The labels and
// strings themselves are enumerated, with their texts, in text_catalogue.h.
// Leaves out: reading the store and setting the texts on panel objects (the screen's start-up).
#pragma once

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

  // Region and army panels.
  std::string Build_1;
  std::string Build_2;
  std::string Build_3;
  std::string HireArmy;
  std::string CH_AskReg;
  std::string CH_GiveRegBack;
  std::string ClosePanel;
  std::string MoveArmy;
  std::string DestroyArmy;
  std::string GarrisonTxt;
  std::string TroopsTxt;
  std::string Bakery;
  std::string GoldMine;
  std::string Camp;
  std::string B_Back;
  std::string B_Back_2;
  std::string B_Destroy;
  std::string B_DestroyBuilding;
  std::string GoTO_Army;
  std::string GoTO_Region;
  std::string GoTO_NoArmy;

  // Diplomacy panel.
  std::string DIP_AttutudeStr;
  std::string DIP_accepted;
  std::string DIP_rejected;
  std::string DIP_AlliancesTxt;
  std::string DIP_TradeingsTxt;
  std::string DIP_WarsTxt;
  std::string DIP_CloseTxt;
  std::string DIP_war_But;
  std::string DIP_alliance;
  std::string DIP_alliance_Break;
  std::string DIP_trade;
  std::string DIP_trade_Break;
  std::string DIP_pact;
  std::string DIP_pact_Break;
  std::string DIP_armypass;
  std::string DIP_armypass_Break;
  std::string DIP_send50gold_But;
  std::string DIP_send200gold_But;
  std::string DIP_send500gold_But;
  std::string DIP_ask50gold_But;
  std::string DIP_ask200gold_But;
  std::string DIP_ask20food_But;
  std::string DIP_ask50food_But;
  std::string DIP_peace_But;

  // Country panel.
  std::string CTR_Allies;
  std::string CTR_Tradeings;
  std::string CTR_Wars;
  std::string CTR_ArmyCosts;
  std::string CTR_RecruitsCosts;
  std::string CTR_CloseBut;
  std::string CTR_ch_Start;
  std::string CTR_ch_Stop;
  std::string CTR_ch_Buildings;
  std::string CTR_ch_BakerysWork;
  std::string CTR_ch_MinesWork;
  std::string CTR_ch_CampsWork;
  std::string CTR_ch_Destroy_Bakerys;
  std::string CTR_ch_Destroy_Mines;
  std::string CTR_ch_Destroy_Camps;
  std::string CTR_ch_Recruits;
  std::string CTR_ch_Disband10;
  std::string CTR_ch_Disband50;
  std::string CTR_ch_DisbandALL;
  std::string CTR_ch_Rback;
  std::string CTR_ch_Bback;

  // Economy panel.
  std::string ECO_BuldingsIncomings;
  std::string ECO_TradeIncomings;
  std::string ECO_BuiltTxt_1;
  std::string ECO_BuiltTxt_2;
  std::string ECO_BuiltTxt_3;
  std::string ECO_ProfitTxt_1;
  std::string ECO_ProfitTxt_2;
  std::string ECO_ProfitTxt_3;
  std::string ECO_Trade_Counts;
  std::string ECO_Trade_Profit_1;
  std::string ECO_Trade_Profit_2;
  std::string ECO_GeneralProfit;
  std::string ECO_GeneralCosts;
  std::string ECO_CloseBut;

  // Attack and move questions; the PreMANBut_ labels also serve the diplomatic-offer panel.
  std::string PreAttack_Cancel;
  std::string PreAttack_Attack;
  std::string PreMAN_EnteringNeutralLands;
  std::string PreMAN_AttackingNeutralArmy;
  std::string PreMANBut_JustAccept;
  std::string PreMANBut_Accept;
  std::string PreMANBut_Reject;
  std::string PreMANBut_Cancel;
  std::string PreMANBut_Diplomacy;
  std::string PreMANBut_War;
  std::string PreMANBut_MainMenu;
  std::string PreMANBut_Continue;

  // Notice panel.
  std::string NE_NoGoldForTroops;
  std::string NE_NoFoodForTroops;
  std::string NE_NoGoldForRecruits;
  std::string NE_NoFoodForRecruits;
  std::string NE_But_Accept;

  // Rewarded video.
  std::string ADs_Info;
  std::string ADs_NotReady;
  std::string ADs_Skipped;
  std::string ADs_SupportDeveloper;
  std::string ADs_SureOffAds;
  std::string ADs_SureYes;
  std::string ADs_SureNo;
  std::string ADs_Close;
  std::string ADs_Watch;
  std::string ADs_TurnADsOff;

  // Battle result.
  std::string VICDEF_Victory;
  std::string VICDEF_Defeat;
  std::string VICDEF_AcceptBut;

  // War-declared panel.
  std::string WD_WarDiclarated_Str;
  std::string WD_Agressors;
  std::string WD_Defenders;
  std::string WD_But_Ok;
  std::string WD_But_Ignore;
  std::string WD_But_JoinA;
  std::string WD_But_CallAllies;
  std::string WD_But_JoinP;
  std::string WD_But_AskAllies;
  std::string WD_But_Show;
  // The army panel's word on an own army that has no move left this turn.
  std::string CH_Panel_NoMove;

  // Event messages.
  std::string DIPOffer_War_Break;
  std::string DIPOffer_Alliance;
  std::string DIPOffer_Alliance_Break;
  std::string DIPOffer_Tradeing;
  std::string DIPOffer_Tradeing_Break;
  std::string DIPOffer_ArmyPass;
  std::string DIPOffer_ArmyPass_Break;
  std::string DIPOffer_Pact;
  std::string DIPOffer_Pact_Break;
  std::string DIPOffer_ThanksForGivingRegBack;
  std::string DIPOffer_WecantGiveYourReg;
  std::string DIPOffer_WeReGladGiveYourReg;
  std::string DIPOffer_AttutudeBetter;
  std::string DIPOffer_AttutudeWorse;
  std::string DIPOffer_GeneralVictory;
  std::string DIPOffer_GeneralDefeat;
  std::string DIPPleaOffer_JoinWar;
  std::string DIPPleaOffer_BreakeTrade;
  std::string DIPPleaOffer_AskGold;

  // Attitude caption and reasons.
  std::string DR_Attutude;
  std::string DR_Reason;
  std::string DR_Reason_You_Trade_With_Their_Enemy;
  std::string DR_Reason_You_War_With_Their_Ally;
  std::string DR_Reason_You_are_ally_With_Their_enemy;
  std::string DR_Reason_You_have_bad_attutudes;
  std::string DR_Reason_You_dont_trade_and_ally_with_their_enemy;
  std::string DR_Reason_You_have_the_same_ally;
  std::string DR_Reason_You_have_the_same_enemy;
  std::string DR_Reason_You_Are_Tradeing;
  std::string DR_Reason_You_have_almost_no_reasons_for_war;
  std::string DR_Reason_You_Dont_help_with_enemyes;
  std::string DR_Reason_They_refused_to_help_you_with_war;

  // Warnings, each ending in a line break so that several stack up.
  std::string NoGold;
  std::string NoFood;
  std::string NoRecruits;
  std::string NoTroops;
  std::string OverRecruits;
  std::string OverTroops;
  std::string OverGarrison;
  std::string CantDisbandTroops;
  std::string NotSaved;

  // Pause menu of the campaign screen and its confirmations.
  std::string Panel_Pause_Resume;
  std::string Panel_Pause_Menu;
  std::string Panel_Pause_Quit;
  std::string Panel_Menu_Main;
  std::string Panel_Menu_Yes;
  std::string Panel_Menu_No;
  std::string Panel_Quit_Main;
  std::string Panel_Quit_Yes;
  std::string Panel_Quit_No;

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

// One country-name array of the catalogue and the campaign whose names it holds.
struct LanguageScrNames {
  std::string_view field;
  std::string_view scenario_id;
  std::vector<std::string> LanguageScr::*member;
};

// The three name arrays in declared order.
std::span<const LanguageScrNames> LanguageScrNameArrays();
