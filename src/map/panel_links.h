// The links of the shared region and army panel, and of the panels that a region's actions open,
// listed once: the region and army records declare them from these lists, the layout that creates
// the objects keeps them in one struct expanded from the same lists, and connecting the records
// copies every entry, so a new button cannot be left as a silent null link.
#pragma once

// Held by both region and army records.
#define SHARED_PANEL_LINKS(L)               \
  L(ui::Object, CH_Panel)                   \
  L(ui::Text, CH_Panel_Title)               \
  L(ui::Text, CH_Panel_Subtitle)            \
  L(ui::Image, CH_Panel_Flag)               \
  L(ui::Image, CH_Panel_ShieldColor)        \
  L(ui::Object, GarrisonSlot)               \
  L(ui::Object, TroopsSlot)                 \
  L(ui::Object, CHB_Panel)                  \
  L(ui::Button, CH_Button_Build_1)          \
  L(ui::Button, CH_Button_Build_2)          \
  L(ui::Button, CH_Button_Build_3)          \
  L(ui::Button, CH_Button_HireArmy)         \
  L(ui::Button, CH_Button_AskReg)           \
  L(ui::Button, CH_Button_GiveRegBack)      \
  L(ui::Button, CH_Button_AddGarrison)      \
  L(ui::Button, CH_Button_CallBackGarrison) \
  L(ui::Button, CH_Button_MoveArmy)         \
  L(ui::Button, CH_Button_DestroyArmy)      \
  L(ui::Button, CH_Button_AddTroops)        \
  L(ui::Button, CH_Button_CallBackTroops)   \
  L(ui::Button, CH_Button_ClosePanel)       \
  L(ui::Button, CH_Button_GotoArmy)         \
  L(ui::Button, CH_Button_GotoRegion)       \
  L(ui::Button, CH_Button_GotoNoArmy)       \
  L(ui::Text, CH_Panel_NoMoveTxt)

// Held by region records only: the garrison line, the ask/give shields, the build sub-panel, the
// pre-attack and neutral-lands panels.
#define REGION_PANEL_LINKS(L)                     \
  /* The shared region panel. */                  \
  L(ui::Text, CH_Panel_GarrisonTxt)               \
  L(ui::Image, CH_Panel_ASKR_Flag)                \
  L(ui::Image, CH_Panel_ASKR_ShieldColor)         \
  L(ui::Image, CH_Panel_GIVER_Flag)               \
  L(ui::Image, CH_Panel_GIVER_ShieldColor)        \
  L(ui::Image, CH_Button_Build_1_Ico)             \
  L(ui::Image, CH_Button_Build_2_Ico)             \
  L(ui::Image, CH_Button_Build_3_Ico)             \
  L(ui::Image, CH_Build_Hammer_Ico)               \
  L(ui::Image, CH_Build_Bakery_Ico)               \
  L(ui::Image, CH_Build_Mine_Ico)                 \
  L(ui::Image, CH_Build_Camp_Ico)                 \
  /* Build sub-panel. */                          \
  L(ui::Button, CHB_Button_Build_Bakery)          \
  L(ui::Button, CHB_Button_Build_Mine)            \
  L(ui::Button, CHB_Button_Build_Camp)            \
  L(ui::Button, CHB_Button_Destroy)               \
  L(ui::Button, CHB_Button_Back)                  \
  L(ui::Button, CHB_Button_Back2)                 \
  L(ui::Text, Price_Bakery_Txt)                   \
  L(ui::Text, Price_Mine_Txt)                     \
  L(ui::Text, Price_Camp_Txt)                     \
  L(ui::Text, Price_Army_Txt)                     \
  L(ui::Text, CHB_Price_For_Bakery)               \
  L(ui::Text, CHB_Price_For_Mine)                 \
  L(ui::Text, CHB_Price_For_Camp)                 \
  /* Pre-attack panel. */                         \
  L(ui::Object, PRA_Panel)                        \
  L(ui::Text, PRA_Title)                          \
  L(ui::Image, PRE_Attacker_Shield_Color)         \
  L(ui::Image, PRE_Attacker_Shield_ICO)           \
  L(ui::Image, PRE_Attacker_TroopsShield_Color_1) \
  L(ui::Image, PRE_Attacker_TroopsShield_Color_2) \
  L(ui::Text, PRE_Attacker_TroopsCount_Text)      \
  L(ui::Text, PRE_Attacker_CName_Text)            \
  L(ui::Image, PRE_Defender_Shield_Color)         \
  L(ui::Image, PRE_Defender_Shield_ICO)           \
  L(ui::Image, PRE_Defender_TroopsShield_Color_1) \
  L(ui::Image, PRE_Defender_TroopsShield_Color_2) \
  L(ui::Text, PRE_Defender_TroopsCount_Text)      \
  L(ui::Text, PRE_Defender_CName_Text)            \
  L(ui::Button, PRA_But_Cancel)                   \
  L(ui::Button, PRA_But_Attack)                   \
  /* Neutral-lands panel. */                      \
  L(ui::Object, PRE_M_A_N_Panel)                  \
  L(ui::Image, PRE_M_A_N_Shield)                  \
  L(ui::Image, PRE_M_A_N_Color)                   \
  L(ui::Text, PRE_M_A_N_Name)                     \
  L(ui::Text, PRE_M_A_N_MainText)                 \
  L(ui::Button, DO_But_JustAccept)                \
  L(ui::Button, DO_But_Accept)                    \
  L(ui::Button, DO_But_Reject)                    \
  L(ui::Button, DO_But_MainMenu)                  \
  L(ui::Button, DO_But_Continue)                  \
  L(ui::Button, PRE_M_A_N_But_Cancel)             \
  L(ui::Button, PRE_M_A_N_But_Diplomacy)          \
  L(ui::Button, PRE_M_A_N_But_War)

// Held by army records only.
#define ARMY_PANEL_LINKS(L) L(ui::Text, CH_Panel_TroopsTxt)
