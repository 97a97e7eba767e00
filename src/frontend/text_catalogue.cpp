// The texts of the game. English is the game's own wording, odd spellings included, and must not
// be corrected; Russian keeps the form of the English text (line breaks, leading and trailing
// blanks, order of parts) so that a text composed from several entries reads right in both.
#include "frontend/text_catalogue.h"

#include <algorithm>

namespace {

// Each reason text starts with the reason caption, so a reason appended to a message opens a
// line of its own under the caption.
// clang-format off
#define ML_REASON_CAPTION_EN "\nReason:\n"
// The captions are macros, not constants, because ML_REASON joins them to the reason text by
// placing two string literals side by side, and the language does that only for literals.
// "\nReason:\n" followed by "You are tradeing" becomes the single text "\nReason:\nYou are
// tradeing", with no work left for run time. The DR_Reason row uses the captions on their own.
#define ML_REASON_CAPTION_RU "\nПричина:\n"

// Builds one GameText row from a field name that is written once and used twice: `#field` turns it
// into the lookup name and `&LanguageScr::field` into the member pointer, so the two cannot drift
// apart and a misspelled field does not compile. ML_LABEL(Camp, "Camp", "Лагерь") becomes
// GameText{"Camp", &LanguageScr::Camp, TextKind::kLabel, "Camp", "Лагерь"}. The values are matched
// to the struct's members by position. Both texts have the same type, so swapping them would still
// compile and would show each language in place of the other.
#define ML_LABEL(field, english, russian) \
  GameText{#field, &LanguageScr::field, TextKind::kLabel, english, russian}
// Gives the same row as ML_LABEL except for the kind. The compiler does not check the kind against
// the way a field is used: a row moved from one macro to the other still builds, and only code
// that reads `kind` will notice the change.
#define ML_STRING(field, english, russian) \
  GameText{#field, &LanguageScr::field, TextKind::kString, english, russian}
// Goes through ML_STRING, so a reason is an ordinary string row whose texts already begin with the
// caption. Both text arguments must be string literals, since anything else cannot be joined to
// the caption and fails to compile. Write the reason without a caption of its own, or the caption
// will appear twice.
#define ML_REASON(field, english, russian) \
  ML_STRING(field, ML_REASON_CAPTION_EN english, ML_REASON_CAPTION_RU russian)
// clang-format on

constexpr GameText kGameTexts[] = {
    // Region and army panels.
    ML_LABEL(Build_1, "Build", "Строить"),
    ML_LABEL(Build_2, "Build", "Строить"),
    ML_LABEL(Build_3, "Build", "Строить"),
    ML_LABEL(HireArmy, "Army", "Нанять армию"),
    ML_LABEL(CH_AskReg, "Ask region back", "Попросить вернуть регион"),
    ML_LABEL(CH_GiveRegBack, "Give region back", "Вернуть регион"),
    ML_LABEL(ClosePanel, "Close", "Закрыть"),
    ML_LABEL(MoveArmy, "Move", "Переместить"),
    ML_LABEL(DestroyArmy, "Destroy", "Распустить"),
    ML_STRING(GarrisonTxt, "Garrison: ", "Гарнизон: "),
    ML_STRING(TroopsTxt, "Troops: ", "Войска: "),
    ML_LABEL(Bakery, "Bakery", "Пекарня"),
    ML_LABEL(GoldMine, "Gold mine", "Золотой рудник"),
    ML_LABEL(Camp, "Camp", "Лагерь"),
    ML_LABEL(B_Back, "Back", "Назад"),
    ML_LABEL(B_Back_2, "Back", "Назад"),
    ML_LABEL(B_Destroy, "Destroy", "Снести"),
    ML_LABEL(B_DestroyBuilding, "Building", "Здание"),
    ML_LABEL(GoTO_Army, "Army", "Армия"),
    ML_LABEL(GoTO_Region, "Region", "Регион"),
    ML_LABEL(GoTO_NoArmy, "No army", "Нет армии"),
    // Diplomacy panel.
    ML_STRING(DIP_AttutudeStr, "Attutude ", "Отношения: "),
    ML_STRING(DIP_accepted, "Accepted", "Принято"),
    ML_STRING(DIP_rejected, "Rejected", "Отклонено"),
    ML_LABEL(DIP_AlliancesTxt, "Alliance", "Союз"),
    ML_LABEL(DIP_TradeingsTxt, "Tradeing", "Торговля"),
    ML_LABEL(DIP_WarsTxt, "War", "Война"),
    ML_LABEL(DIP_CloseTxt, "Close", "Закрыть"),
    ML_LABEL(DIP_war_But, "war", "Объявить войну"),
    ML_STRING(DIP_alliance, "alliance", "Предложить союз"),
    ML_STRING(DIP_alliance_Break, "terminate the alliance", "Разорвать союз"),
    ML_STRING(DIP_trade, "trade", "Предложить торговлю"),
    ML_STRING(DIP_trade_Break, "terminate the trade", "Прекратить торговлю"),
    ML_STRING(DIP_pact, "non-agression pact", "Предложить пакт о ненападении"),
    ML_STRING(DIP_pact_Break, "terminate the pact", "Расторгнуть пакт"),
    ML_STRING(DIP_armypass, "army pass", "Предложить право прохода"),
    ML_STRING(DIP_armypass_Break, "terminate the army pass", "Отменить право прохода"),
    ML_LABEL(DIP_send50gold_But, "send 50 gold", "Отправить 50 золота"),
    ML_LABEL(DIP_send200gold_But, "send 200 gold", "Отправить 200 золота"),
    ML_LABEL(DIP_send500gold_But, "send 500 gold", "Отправить 500 золота"),
    ML_LABEL(DIP_ask50gold_But, "ask 50 gold", "Попросить 50 золота"),
    ML_LABEL(DIP_ask200gold_But, "ask 200 gold", "Попросить 200 золота"),
    ML_LABEL(DIP_ask20food_But, "ask 20 food", "Попросить 20 еды"),
    ML_LABEL(DIP_ask50food_But, "ask 50 food", "Попросить 50 еды"),
    ML_LABEL(DIP_peace_But, "peace", "Предложить мир"),
    // Country panel.
    ML_LABEL(CTR_Allies, "Alliance", "Союз"),
    ML_LABEL(CTR_Tradeings, "Tradeing", "Торговля"),
    ML_LABEL(CTR_Wars, "War", "Война"),
    ML_LABEL(CTR_ArmyCosts, "Troops costs", "Расходы на войска"),
    ML_LABEL(CTR_RecruitsCosts, "Recruits costs", "Расходы на рекрутов"),
    ML_LABEL(CTR_CloseBut, "Close", "Закрыть"),
    ML_STRING(CTR_ch_Start, "resume ", "Возобновить "),
    ML_STRING(CTR_ch_Stop, "stop ", "Остановить "),
    ML_LABEL(CTR_ch_Buildings, "buildings", "Здания"),
    ML_STRING(CTR_ch_BakerysWork, "bakery's work", "работу пекарен"),
    ML_STRING(CTR_ch_MinesWork, "mine's work", "работу рудников"),
    ML_STRING(CTR_ch_CampsWork, "camp's work", "работу лагерей"),
    ML_LABEL(CTR_ch_Destroy_Bakerys, "destroy all bakerys", "Снести все пекарни"),
    ML_LABEL(CTR_ch_Destroy_Mines, "destroy all mines", "Снести все рудники"),
    ML_LABEL(CTR_ch_Destroy_Camps, "destroy all camps", "Снести все лагеря"),
    ML_LABEL(CTR_ch_Recruits, "recruits", "Рекруты"),
    ML_LABEL(CTR_ch_Disband10, "disband 10", "Распустить 10"),
    ML_LABEL(CTR_ch_Disband50, "disband 50", "Распустить 50"),
    ML_LABEL(CTR_ch_DisbandALL, "disband all", "Распустить всех"),
    ML_LABEL(CTR_ch_Rback, "back", "Назад"),
    ML_LABEL(CTR_ch_Bback, "back", "Назад"),
    // Economy panel.
    ML_LABEL(ECO_BuldingsIncomings, "Profit from buildings", "Доход от зданий"),
    ML_LABEL(ECO_TradeIncomings, "Profit from tradeings", "Доход от торговли"),
    ML_LABEL(ECO_BuiltTxt_1, "built", "построено"),
    ML_LABEL(ECO_BuiltTxt_2, "built", "построено"),
    ML_LABEL(ECO_BuiltTxt_3, "built", "построено"),
    ML_LABEL(ECO_ProfitTxt_1, "profit", "доход"),
    ML_LABEL(ECO_ProfitTxt_2, "profit", "доход"),
    ML_LABEL(ECO_ProfitTxt_3, "profit", "доход"),
    ML_LABEL(ECO_Trade_Counts, "count", "количество"),
    ML_LABEL(ECO_Trade_Profit_1, "profit", "доход"),
    ML_LABEL(ECO_Trade_Profit_2, "profit", "доход"),
    ML_LABEL(ECO_GeneralProfit, "General profit", "Общий доход"),
    ML_LABEL(ECO_GeneralCosts, "General costs", "Общие расходы"),
    ML_LABEL(ECO_CloseBut, "Close", "Закрыть"),
    // Attack and move questions; the PreMANBut_ labels also serve the diplomatic-offer panel.
    ML_LABEL(PreAttack_Cancel, "Cancel", "Отмена"),
    ML_LABEL(PreAttack_Attack, "Attack", "Атаковать"),
    ML_STRING(
        PreMAN_EnteringNeutralLands,
        "Are you gonna enter neutral lands not having army pass contract?\nIt can lead a war "
        "with the country",
        "Вы собираетесь войти на нейтральные земли без права прохода?\nЭто может привести к войне "
        "с этой страной"),
    ML_STRING(
        PreMAN_AttackingNeutralArmy,
        "Are you gonna attack neutral army?\nIt can lead a war with the country",
        "Вы собираетесь атаковать нейтральную армию?\nЭто может привести к войне с этой страной"),
    ML_LABEL(PreMANBut_JustAccept, "Accept", "ОК"),
    ML_LABEL(PreMANBut_Accept, "Accept", "Принять"),
    ML_LABEL(PreMANBut_Reject, "Reject", "Отклонить"),
    ML_LABEL(PreMANBut_Cancel, "Cancel", "Отмена"),
    ML_LABEL(PreMANBut_Diplomacy, "Diplomacy", "Дипломатия"),
    ML_LABEL(PreMANBut_War, "War", "Объявить войну"),
    ML_LABEL(PreMANBut_MainMenu, "Main menu", "Главное меню"),
    ML_LABEL(PreMANBut_Continue, "Continue the game", "Продолжить игру"),
    // Notice panel.
    ML_STRING(NE_NoGoldForTroops,
              "You don't have enough gold for troops, your army get losses, disband the troops or "
              "build more gold mines",
              "Вам не хватает золота на содержание войск — армия несёт потери. Распустите часть "
              "войск или постройте больше золотых рудников"),
    ML_STRING(NE_NoFoodForTroops,
              "You don't have enough food for troops, your army get losses, disband the troops or "
              "build more bakeryes",
              "Вам не хватает еды для войск — армия несёт потери. Распустите часть войск или "
              "постройте больше пекарен"),
    ML_STRING(NE_NoGoldForRecruits,
              "You don't have enough gold for recruits, they get losses, disband the recruits or "
              "build more gold mines",
              "Вам не хватает золота на содержание рекрутов — они несут потери. Распустите часть "
              "рекрутов или постройте больше золотых рудников"),
    ML_STRING(NE_NoFoodForRecruits,
              "You don't have enough food for recruits, they get losses, disband the recruits or "
              "build more bakeryes",
              "Вам не хватает еды для рекрутов — они несут потери. Распустите часть рекрутов или "
              "постройте больше пекарен"),
    ML_LABEL(NE_But_Accept, "Accept", "ОК"),
    // Rewarded video.
    ML_LABEL(ADs_Info, "Choose what you want to get for ADs video",
             "Выберите, что вы хотите получить за просмотр рекламы"),
    ML_STRING(ADs_NotReady, "ADs is not ready, or you have problems with internet\n",
              "Реклама не готова или у вас проблемы с интернетом\n"),
    ML_STRING(ADs_Skipped, "You skipped the ad", "Вы пропустили рекламу"),
    ML_LABEL(ADs_SupportDeveloper, "Support developer", "Поддержать разработчика"),
    ML_LABEL(ADs_SureOffAds,
             "If you turn the ADs off, you can't watch it anymore, the ADs will be avaliable only "
             "if you start a new game",
             "Если вы отключите рекламу, вы больше не сможете её смотреть. Реклама снова станет "
             "доступна, только если вы начнёте новую игру"),
    ML_LABEL(ADs_SureYes, "Yes", "Да"),
    ML_LABEL(ADs_SureNo, "No", "Нет"),
    ML_LABEL(ADs_Close, "Close", "Закрыть"),
    ML_LABEL(ADs_Watch, "Watch", "Смотреть"),
    ML_LABEL(ADs_TurnADsOff, "Turn ADs off", "Отключить рекламу"),
    // Battle result.
    ML_STRING(VICDEF_Victory, "Victory", "Победа"),
    ML_STRING(VICDEF_Defeat, "Defeat", "Поражение"),
    ML_LABEL(VICDEF_AcceptBut, "Accept", "ОК"),
    // War-declared panel.
    ML_LABEL(WD_WarDiclarated_Str, "War declared", "Объявлена война"),
    ML_LABEL(WD_Agressors, "Agressors", "Агрессоры"),
    ML_LABEL(WD_Defenders, "Defenders", "Защитники"),
    ML_LABEL(WD_But_Ok, "ok", "ОК"),
    ML_LABEL(WD_But_Ignore, "ignore", "Игнорировать"),
    ML_LABEL(WD_But_JoinA, "join agressors", "Присоединиться к агрессорам"),
    ML_LABEL(WD_But_CallAllies, "ask allies to join", "Призвать союзников на помощь"),
    ML_LABEL(WD_But_JoinP, "join defenders", "Присоединиться к защитникам"),
    ML_LABEL(WD_But_AskAllies, "ask help from allies", "Попросить помощи у союзников"),
    ML_LABEL(WD_But_Show, "Show on the map", "Показать на карте"),
    ML_LABEL(CH_Panel_NoMove, "No move left this turn: the army moves again next turn",
             "В этом ходу армия уже не может ходить, снова сможет в следующем"),
    // Event messages.
    ML_STRING(DIPOffer_War_Break, "They offer to make peace", "Они предлагают заключить мир"),
    ML_STRING(DIPOffer_Alliance, "They offer alliance", "Они предлагают союз"),
    ML_STRING(DIPOffer_Alliance_Break, "They terminated the alliance", "Они разорвали союз"),
    ML_STRING(DIPOffer_Tradeing, "They offer tradeing", "Они предлагают торговлю"),
    ML_STRING(DIPOffer_Tradeing_Break, "They terminated tradeing", "Они прекратили торговлю"),
    ML_STRING(DIPOffer_ArmyPass, "They offer army pass", "Они предлагают право прохода"),
    ML_STRING(DIPOffer_ArmyPass_Break, "They terminated army pass", "Они отменили право прохода"),
    ML_STRING(DIPOffer_Pact, "They offer to make a non-agression pact",
              "Они предлагают заключить пакт о ненападении"),
    ML_STRING(DIPOffer_Pact_Break, "They terminated the non-agression pact",
              "Они расторгли пакт о ненападении"),
    ML_STRING(DIPOffer_ThanksForGivingRegBack, "Thanks for helping us to reconquer our lands",
              "Спасибо, что помогли нам вернуть наши земли"),
    ML_STRING(DIPOffer_WecantGiveYourReg, "We can not give the region, at least for now",
              "Мы не можем отдать этот регион, по крайней мере пока"),
    ML_STRING(DIPOffer_WeReGladGiveYourReg, "The land is yours by rights",
              "Эта земля по праву ваша"),
    ML_STRING(DIPOffer_AttutudeBetter, "Your attitudes has become better",
              "Ваши отношения улучшились"),
    ML_STRING(DIPOffer_AttutudeWorse, "Your attitudes has become worse",
              "Ваши отношения ухудшились"),
    ML_STRING(
        DIPOffer_GeneralVictory,
        "You have captured enough land to win, this is a voctory, but you can continue the game",
        "Вы захватили достаточно земель — это победа, но вы можете продолжить игру"),
    ML_STRING(DIPOffer_GeneralDefeat,
              "You have lost all your regions, this is a defeat, but you can continue game and "
              "watch others",
              "Вы потеряли все свои регионы — это поражение, но вы можете продолжить игру и "
              "наблюдать за остальными"),
    ML_STRING(DIPPleaOffer_JoinWar, "They ask your help with war",
              "Они просят вашей помощи в войне"),
    ML_STRING(DIPPleaOffer_BreakeTrade, "They ask you stop tradeing with their enemies",
              "Они просят вас прекратить торговлю с их врагами"),
    ML_STRING(DIPPleaOffer_AskGold, "They ask you send some gold",
              "Они просят вас прислать немного золота"),
    // Attitude caption and reasons.
    ML_STRING(DR_Attutude, "\nAttitude ", "\nОтношения: "),
    ML_STRING(DR_Reason, ML_REASON_CAPTION_EN, ML_REASON_CAPTION_RU),
    ML_REASON(DR_Reason_You_Trade_With_Their_Enemy, "You are tradeing with their enemy",
              "Вы торгуете с их врагом"),
    ML_REASON(DR_Reason_You_War_With_Their_Ally, "You are leading a war against their allies",
              "Вы ведёте войну против их союзников"),
    ML_REASON(DR_Reason_You_are_ally_With_Their_enemy, "Their enemy is your ally",
              "Их враг — ваш союзник"),
    ML_REASON(DR_Reason_You_have_bad_attutudes, "You have bad attutudes",
              "У вас с ними плохие отношения"),
    ML_REASON(DR_Reason_You_dont_trade_and_ally_with_their_enemy,
              "You don't trade with their enemies and you are not ally of their enemies",
              "Вы не торгуете и не состоите в союзе с их врагами"),
    ML_REASON(DR_Reason_You_have_the_same_ally, "You have the same ally", "У вас общий союзник"),
    ML_REASON(DR_Reason_You_have_the_same_enemy, "You have the same enemy", "У вас общий враг"),
    ML_REASON(DR_Reason_You_Are_Tradeing, "You are tradeing", "Вы торгуете друг с другом"),
    ML_REASON(DR_Reason_You_have_almost_no_reasons_for_war, "You have almost no reasons for war",
              "У вас почти нет причин для войны"),
    ML_REASON(DR_Reason_You_Dont_help_with_enemyes, "You don't help them with war",
              "Вы не помогаете им в войне"),
    ML_REASON(DR_Reason_They_refused_to_help_you_with_war, "They refused to help you with war",
              "Они отказались помочь вам в войне"),
    // Warnings, each ending in a line break so that several stack up.
    ML_STRING(NoGold, "Not enough gold\n", "Недостаточно золота\n"),
    ML_STRING(NoFood, "Not enough food\n", "Недостаточно еды\n"),
    ML_STRING(NoRecruits, "Not enough recruits\n", "Недостаточно рекрутов\n"),
    ML_STRING(NoTroops, "Not enough troops\n", "Недостаточно войск\n"),
    ML_STRING(OverRecruits, "You have maximum number of recruits\n",
              "У вас максимальное количество рекрутов\n"),
    ML_STRING(OverTroops, "You have maximum number of troops\n",
              "У вас максимальное количество войск\n"),
    ML_STRING(OverGarrison, "You have maximum number of garrison\n",
              "У вас максимальная численность гарнизона\n"),
    ML_STRING(CantDisbandTroops,
              "You can't disband troops, the army must have at least 100 troops\n",
              "Нельзя распустить войска: в армии должно быть не меньше 100 воинов\n"),
    ML_STRING(NotSaved, "The game could not be saved\n", "Не удалось сохранить игру\n"),
    // Pause menu of the campaign screen and its confirmations.
    ML_LABEL(Panel_Pause_Resume, "Resume", "Продолжить"),
    ML_LABEL(Panel_Pause_Menu, "Menu", "Меню"),
    ML_LABEL(Panel_Pause_Quit, "Quit", "Выход"),
    ML_LABEL(Panel_Menu_Main, "Are you sure that you want to go back to the main menu?",
             "Вы уверены, что хотите вернуться в главное меню?"),
    ML_LABEL(Panel_Menu_Yes, "Yes", "Да"),
    ML_LABEL(Panel_Menu_No, "No", "Нет"),
    ML_LABEL(Panel_Quit_Main, "Are you sure that you want to quit the game?",
             "Вы уверены, что хотите выйти из игры?"),
    ML_LABEL(Panel_Quit_Yes, "Yes", "Да"),
    ML_LABEL(Panel_Quit_No, "No", "Нет"),
};

#undef ML_REASON
#undef ML_STRING
#undef ML_LABEL
#undef ML_REASON_CAPTION_RU
#undef ML_REASON_CAPTION_EN

// Unlike the game rows, these are tied to their labels by name alone. There is no member pointer
// for the compiler to check, so a misspelled name still builds and shows up only when FindMenuText
// returns nullptr for the right one. Long texts are split into literals that are joined with
// nothing between them, so each piece must carry its own blank, as "to show you " does before
// "adecuate AD". The comma between the two languages matters as well: without it both texts would
// merge into `english` and `russian` would be left empty.
constexpr MenuText kMenuTexts[] = {
    {"TR_But_Continue", "Continue", "Продолжить"},
    {"TR_But_NewGame", "New game", "Новая игра"},
    {"TR_But_ADsNote", "ADs note", "Памятка к рекламе"},
    {"TR_But_Tutorial", "Tutorial", "Обучение"},
    {"TR_But_Quit", "Quit", "Выход"},
    {"TR_Panel_SureNewGame",
     "Are you sure that you want to delete your previous progress and start a new name?",
     "Вы уверены что хотите удалить предыдущий прогресс и начать новую игру?"},
    {"TR_Panel_SureQuit", "Are you sure that you want to quit the game?",
     "Вы уверены что хотите покинуть игру?"},
    {"TR_SureNewGame_Yes", "Yes", "Да"},
    {"TR_SureQuit_Yes", "Yes", "Да"},
    {"TR_SureNewGame_No", "No", "Нет"},
    {"TR_SureQuit_No", "No", "Нет"},
    {"TR_Note_AdsNote",
     "Attention\nThis game has AD/Advertising\n- Game takes some of your data, to show you "
     "adecuate AD, BUT\n- The developer DOES NOT get your any personal data, the developer can not "
     "get your name, adress, phone number and any other personal data\n- You watch the AD ONLY if "
     "you want to, if you do not want to watch the AD, you do not watch it",
     "Внимание\nВ игре есть реклама\n- Игра может собирать ваши данные для показа вам адекватной "
     "рекламы, НО\n- Разработчик не получает ничего из ваших данных, разработчик НЕ МОЖЕТ получить "
     "ваше имя, адрес, номер телефона, и любую другую личную информацию\n- Также, вы смотрите "
     "рекламу ТОЛЬКО если вы хотите, если вы НЕ ХОТИТЕ смотреть рекламу, то вы не смотрите её"},
    {"TR_But_Iagree", "I agree", "Принять"},
    {"TR_SC_ChooseScenario",
     "Select a campaign and a country you want to play for, \nyou can play only one campaign in "
     "the same time",
     "Выберите кампанию, и страну за которую хотите играть, \nвы можете одновременно играть только "
     "в одну кампанию"},
    {"TR_SC_YouHaveChoosedC", "You have selected country and can start the game",
     "Вы выбрали страну и можете начать игру"},
    {"TR_SC_Close", "Close", "Закрыть"},
    {"TR_SC_Start", "Start", "Начать"},
    {"TR_SC_WithoutScenario", "Start without scenario", "Начать без сценария"},
    {"TR_DamagedSave",
     "Your saved game could not be read. It was set aside as it was, so there is nothing to "
     "continue; you can start a new game.",
     "Сохранённую игру не удалось прочитать. Она отложена как есть, поэтому продолжить нечего; "
     "можно начать новую игру."},
    {"TR_DamagedSave_Ok", "OK", "Понятно"},
    {"Description_V",
     "There are 2 sides, England and Wales against Scotland and Ireland, besides that, at the "
     "start of the game the vikings attack random country",
     "Британские острова,\nна карте 2 союзных блока, Англия и Уэльс против Шотландии и Ирландии, "
     "кроме этого, при старте игры викинги атакуют и захвают один из регионов"},
    {"Description_F1180",
     "Ending of 12 century,\nthere are 2 sides, France and its feodals which are going to "
     "declorate a war to it, choose France or one of its feodals",
     "Конец 12 века,\nна карте Франция и её феодалы которые враждебно настроены против неё и "
     "готовят заговор"},
    {"Description_R",
     "The beginning of the 11th century,\non the Iberian Peninsula, the christian countries: "
     "Castile, Portugal, Navarra, Aragon, and the Cordoban Caliphate collided, choose one of these "
     "sides and lead it to victory",
     "Начало 11 века,\nНа Пиренейском полуострове столкнулись христианские государства Леон, "
     "Португалия, Наварра, Арагон, и Кордовский Халифат, выберите одну из сторон и приведите её к "
     "победе"},
};

// One country in one campaign, with a single English name and a Russian name for each catalogue.
// The country index is not stored: it is the row's position among the rows with the same
// `scenario_id`. In "F1180" the Kingdom of France is 0 and Hainaut County is 4. Inserting or
// moving a row therefore renumbers the countries after it in that campaign, and the names would
// land on the wrong countries. Add both Russian names even when they are equal, because
// CountryNames reads just the column it was asked for.
struct CountryName {
  std::string_view scenario_id;
  std::string_view english;
  std::string_view russian_game;
  std::string_view russian_menu;
};

// By campaign, then by country index.
constexpr CountryName kCountryNames[] = {
    {"V", "Vikings", "Викинги", "Викинги"},
    {"V", "England", "Англия", "Англия"},
    {"V", "Wales", "Уэльс", "Уэльс"},
    {"V", "Scotland", "Шотландия", "Шотландия"},
    {"V", "Ireland", "Ирландия", "Ирландия"},
    {"F1180", "Kingdom of France", "Королевство Франдия", "Королевство Франция"},
    {"F1180", "Champagne County", "Графство Шампань", "Графство Шампань"},
    {"F1180", "The Duchy of Burgundy", "Герцогство Бургундия", "Герцогство Бургундия"},
    {"F1180", "Flanders County", "Графство Фландрия", "Графство Фландрия"},
    {"F1180", "Hainaut County", "Графство Эно", "Графство Эно"},
    {"R", "Caliphate of Cordoba", "Кордовский Халифат", "Кордовский Халифат"},
    {"R", "Kingdom of Castile", "Королевство Леон", "Королевство Леон"},
    {"R", "Portugal County", "Графство Португалия", "Графство Португалия"},
    {"R", "Kingdom of Navarre", "Королевство Наварра", "Королевство Наварра"},
    {"R", "Kingdom of Aragon", "Королевство Арагон", "Королевство Арагон"},
};

// Shared search behind FindGameText and FindMenuText; it works for any row type with a `field`
// that can be compared with a string view. It walks the rows from the start and stops at the first
// match, so if two rows had the same name the later one could not be reached. Row is deduced from
// the span's element type, which is why the callers pass the result of GameTexts() or MenuTexts()
// and not the bare array: deduction does not convert an array to a span.
template <typename Row>
const Row* FindByField(std::span<const Row> rows, std::string_view field) {
  // The comparison covers the whole name and is case-sensitive. Searching for "DR_Reason" finds
  // the caption row and not "DR_Reason_You_Are_Tradeing", although that name begins the same way,
  // and "dr_reason" finds nothing. An empty name matches no row, since every row in both tables
  // has a name.
  auto it =
      std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.field == field; });
  // The end test has to come first, because the end iterator must not be dereferenced. `&*it`
  // turns the iterator into a plain pointer to the row inside the table, not to a copy. The span
  // parameter does not own the rows, so the pointer stays valid after the span is gone.
  return it == rows.end() ? nullptr : &*it;
}

}  // namespace

// Turns a language code into the enum by exact comparison. The result is optional so that a caller
// can tell an unknown code from a real choice of English; picking a fallback is left to the
// caller, who must check for a value before using it. An empty code counts as unknown too.
std::optional<TextLanguage> TextLanguageFromCode(std::string_view code) {
  if (code == "EN") return TextLanguage::kEnglish;
  if (code == "RU") return TextLanguage::kRussian;
  // A further language needs its code tested above this line, and also a text column in each
  // table, because the rows hold exactly two languages.
  return std::nullopt;
}

// Hands out a read-only view of the table without copying it. The length comes from the array
// itself, so a new row is picked up with no count to update. A caller can loop over the rows and
// fill a LanguageScr object `scr` with `scr.*row.member = row.Text(language)`, naming no field. A
// field added to LanguageScr without a row here still compiles, but such a loop will not touch it.
std::span<const GameText> GameTexts() {
  // The table is a compile-time constant with static storage, so the span and the views inside its
  // rows stay valid until the program ends, and they can already be used while other globals are
  // being initialised.
  return kGameTexts;
}

// Searches the game table only: a menu name such as "TR_But_Quit" gives nullptr here. Check the
// result before using it, because the name is ordinary run-time text and the compiler cannot vouch
// for it.
const GameText* FindGameText(std::string_view field) {
  // The cost is a scan from the first row up to the match, or over the whole table for an unknown
  // name. Code that needs the same row often can keep the pointer, since the table neither moves
  // nor changes.
  return FindByField(GameTexts(), field);
}

// The menu's counterpart of GameTexts, with the same lifetime and no copying. These rows have no
// kind and no member pointer, so a caller has to match them to its labels through `field`. The
// campaign descriptions sit in the same table as the buttons, which means a loop over all the rows
// meets both.
std::span<const MenuText> MenuTexts() {
  return kMenuTexts;
}

// Searches the menu table only, so a game field such as "ClosePanel" gives nullptr. The campaign
// descriptions are found in the same way: "Description_" followed by a campaign code, as in
// "Description_F1180", uses the same codes that CountryNames takes.
const MenuText* FindMenuText(std::string_view field) {
  return FindByField(MenuTexts(), field);
}

// Filters the country table by campaign and copies one name column, keeping the table's order, so
// that position i in the result is the name of country i. For "F1180" in Russian with kMenu the
// result starts with "Королевство Франция" at 0 and "Графство Шампань" at 1; with kGame only entry
// 0 differs. For English the catalogue argument has no effect.
std::vector<std::string> CountryNames(std::string_view scenario_id, TextLanguage language,
                                      NameCatalogue catalogue) {
  // Stays empty when no row belongs to the campaign, and no error is raised for that. A caller
  // that is not sure of the code must check the size before indexing by country.
  std::vector<std::string> names;
  for (const CountryName& row : kCountryNames) {
    // Compares the text of the code exactly, so "v" does not select campaign "V". The loop goes
    // through the whole table and does not stop after a campaign's last row, so the rows of one
    // campaign need not stand together; only their order relative to one another counts.
    if (row.scenario_id != scenario_id) continue;
    // Only English is tested for, and any other language value takes the Russian branch, as in the
    // Text methods of the row types. A third language would silently get Russian names until it
    // has a branch here and a column in CountryName.
    if (language == TextLanguage::kEnglish) {
      // The conversion from a string view to a string is explicit, so `emplace_back` is needed to
      // build the string in place; `push_back(row.english)` would not compile. Each name is a copy
      // that the caller owns and may change without touching the table.
      names.emplace_back(row.english);
    } else {
      // Chooses the column, not the row, so the catalogue can change the spelling of a name but
      // neither the number of names nor their order. Indexes therefore mean the same country in
      // both catalogues.
      names.emplace_back(catalogue == NameCatalogue::kGame ? row.russian_game : row.russian_menu);
    }
  }
  return names;
}
