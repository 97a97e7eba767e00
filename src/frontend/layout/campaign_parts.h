// The parts of the campaign screen's layout, each in its own file.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/general_scr.h"
#include "core/scenario_data.h"
#include "platform/screen.h"

namespace layout {

// Label objects by the catalogue field whose text they carry.
using Labels = std::vector<std::pair<std::string, ui::Ref<ui::Text>>>;

// The objects of the shared region and army panel, which every region and army record links to.
struct SharedLinks {
  ui::Ref<ui::Object> CH_Panel, GarrisonSlot, TroopsSlot, CHB_Panel;
  ui::Ref<ui::Image> CH_Panel_Flag, CH_Panel_ShieldColor, CH_Panel_ASKR_Flag,
      CH_Panel_ASKR_ShieldColor, CH_Panel_GIVER_Flag, CH_Panel_GIVER_ShieldColor;
  ui::Ref<ui::Text> CH_Panel_GarrisonTxt, CH_Panel_TroopsTxt;
  ui::Ref<ui::Button> CH_Button_Build_1, CH_Button_Build_2, CH_Button_Build_3, CH_Button_HireArmy,
      CH_Button_AskReg, CH_Button_GiveRegBack, CH_Button_AddGarrison, CH_Button_CallBackGarrison,
      CH_Button_MoveArmy, CH_Button_DestroyArmy, CH_Button_AddTroops, CH_Button_CallBackTroops,
      CH_Button_ClosePanel, CH_Button_GotoArmy, CH_Button_GotoRegion, CH_Button_GotoNoArmy;
  ui::Ref<ui::Image> CH_Button_Build_1_Ico, CH_Button_Build_2_Ico, CH_Button_Build_3_Ico,
      CH_Build_Hammer_Ico, CH_Build_Bakery_Ico, CH_Build_Mine_Ico, CH_Build_Camp_Ico;
  ui::Ref<ui::Button> CHB_Button_Build_Bakery, CHB_Button_Build_Mine, CHB_Button_Build_Camp,
      CHB_Button_Destroy, CHB_Button_Back, CHB_Button_Back2;
  ui::Ref<ui::Text> Price_Bakery_Txt, Price_Mine_Txt, Price_Camp_Txt, Price_Army_Txt,
      CHB_Price_For_Bakery, CHB_Price_For_Mine, CHB_Price_For_Camp;
};

// The parts of the main bar and of the blocking layer that follow the window's width, the warning
// line and the turn being played (campaign_panels.cpp keeps them up to date).
struct BarParts {
  ui::Ref<ui::Object> bar, resources, gold_plate, army_plate, left_divider, right_divider,
      end_turn_slot;
  std::vector<ui::Ref<ui::Object>> left_buttons, right_buttons;
  ui::Ref<ui::Text> end_turn_text, warning, turn_name;
  ui::Ref<ui::Image> end_turn_face, end_turn_chevrons, warning_pill, turn_sign, turn_shield,
      turn_arms;
  ui::Ref<ui::Image> turn_dots[3];
};

class MapView;
class CampaignLayout;

// The map of the scenario: sea, coasts, region shapes, borders, sea crossings, names, shields,
// building strips, markers, the army list and the army template. Sets the map links of the world
// state and starts the routine through which the player moves the map.
std::unique_ptr<MapView> LayMap(ui::Scene& scene, GeneralScr& g, const ScenarioData& data);
void LayEventList(ui::Scene& scene, GeneralScr& g);
BarParts LayMainBar(ui::Scene& scene, GeneralScr& g, Labels& labels);
void LayRegionPanel(ui::Scene& scene, GeneralScr& g, SharedLinks& shared, Labels& labels);
void LayCountryPanel(ui::Scene& scene, GeneralScr& g, Labels& labels);
void LayDiplomacyPanel(ui::Scene& scene, GeneralScr& g, Labels& labels);
void LayBattleResultPanel(ui::Scene& scene, GeneralScr& g, Labels& labels);
// The blocking layer with the sign of whose turn it is, and the loading panel; starts the bar's
// routine.
void LayLoadingAndBlocking(ui::Scene& scene, GeneralScr& g, BarParts& bar);
// The pause menu behind PauseButton and its two confirmations, and what Escape closes; the
// returned controller registers their operations.
std::unique_ptr<CampaignLayout> LayPauseMenu(ui::Scene& scene, GeneralScr& g,
                                             const SharedLinks& shared, Labels& labels);
// Points every region and army record (and the army template) at the shared panel.
void ConnectRecords(GeneralScr& g, const SharedLinks& shared);
// The event list in the driver's dump.
void FillEventDump(GeneralScr& g, platform::DumpLists& lists);

}  // namespace layout
