// The parts of the campaign screen's layout, each in its own file.
#pragma once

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
  ui::Ref<ui::Image> CH_Panel_Flag, CH_Panel_ShieldColor, CH_Panel_ASKR_Flag, CH_Panel_ASKR_ShieldColor,
      CH_Panel_GIVER_Flag, CH_Panel_GIVER_ShieldColor;
  ui::Ref<ui::Text> CH_Panel_GarrisonTxt, CH_Panel_TroopsTxt;
  ui::Ref<ui::Button> CH_Button_Build_1, CH_Button_Build_2, CH_Button_Build_3, CH_Button_HireArmy,
      CH_Button_AskReg, CH_Button_GiveRegBack, CH_Button_AddGarrison, CH_Button_CallBackGarrison,
      CH_Button_MoveArmy, CH_Button_DestroyArmy, CH_Button_AddTroops, CH_Button_CallBackTroops,
      CH_Button_ClosePanel, CH_Button_GotoArmy, CH_Button_GotoRegion, CH_Button_GotoNoArmy;
  ui::Ref<ui::Image> CH_Button_Build_1_Ico, CH_Button_Build_2_Ico, CH_Button_Build_3_Ico, CH_Build_Hammer_Ico,
      CH_Build_Bakery_Ico, CH_Build_Mine_Ico, CH_Build_Camp_Ico;
  ui::Ref<ui::Button> CHB_Button_Build_Bakery, CHB_Button_Build_Mine, CHB_Button_Build_Camp, CHB_Button_Destroy,
      CHB_Button_Back, CHB_Button_Back2;
  ui::Ref<ui::Text> Price_Bakery_Txt, Price_Mine_Txt, Price_Camp_Txt, Price_Army_Txt, CHB_Price_For_Bakery,
      CHB_Price_For_Mine, CHB_Price_For_Camp;
};

// The map of the scenario: region shapes, names, shields, building strips, markers, the army list
// and the army template. Sets the map links of the world state.
void LayMap(ui::Scene& scene, GeneralScr& g, const ScenarioData& data);
void LayEventList(ui::Scene& scene, GeneralScr& g);
void LayMainBar(ui::Scene& scene, GeneralScr& g, Labels& labels);
void LayRegionPanel(ui::Scene& scene, GeneralScr& g, SharedLinks& shared, Labels& labels);
void LayCountryPanel(ui::Scene& scene, GeneralScr& g, Labels& labels);
void LayDiplomacyPanel(ui::Scene& scene, GeneralScr& g, Labels& labels);
void LayBattleResultPanel(ui::Scene& scene, GeneralScr& g, Labels& labels);
void LayLoadingAndBlocking(ui::Scene& scene, GeneralScr& g);
// Points every region and army record (and the army template) at the shared panel.
void ConnectRecords(GeneralScr& g, const SharedLinks& shared);
// The event list in the driver's dump.
void FillEventDump(GeneralScr& g, platform::DumpLists& lists);

}  // namespace layout
