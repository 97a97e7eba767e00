// The operations of the map subsystem that buttons and scripts reach by name.
#include "core/general_scr.h"

// The region and army panels, hiring, troops, movement and battles.
void GeneralScr::RegisterMapOperations(Operations& ops) {
  // The keys are looked up as text, so renaming one breaks its callers without a compile error.
  // Each entry captures this object, which must therefore outlive the table's use.
  ops["Army_Hire"] = [this] { Army_Hire(); };
  ops["Troops_Add"] = [this] { Troops_Add(); };
  ops["Troops_CallBack"] = [this] { Troops_CallBack(); };
  ops["Army_Destroy"] = [this] { Army_Destroy(); };
  ops["Battle_Auto"] = [this] { Battle_Auto(); };
  ops["Battle_Result"] = [this] { Battle_Result(); };
  ops["But_BattleResult_Close"] = [this] { But_BattleResult_Close(); };
  // An operation takes no arguments, so every building slot needs an entry of its own.
  ops["TabOnBuild_1"] = [this] { TabOnBuild_1(); };
  ops["TabOnBuild_2"] = [this] { TabOnBuild_2(); };
  ops["TabOnBuild_3"] = [this] { TabOnBuild_3(); };
  ops["Build_Bakery"] = [this] { Build_Bakery(); };
  ops["Build_Mine"] = [this] { Build_Mine(); };
  ops["Build_Camp"] = [this] { Build_Camp(); };
  ops["Build_Destroy"] = [this] { Build_Destroy(); };
  ops["Garrison_Add"] = [this] { Garrison_Add(); };
  ops["Garrison_CallBack"] = [this] { Garrison_CallBack(); };
  ops["CHB_Back"] = [this] { CHB_Back(); };
  ops["CH_GotoArmy"] = [this] { CH_GotoArmy(); };
  ops["CH_GotoRegion"] = [this] { CH_GotoRegion(); };
  ops["CH_ClosePanel"] = [this] { CH_ClosePanel(); };
  ops["CH_Region_Ask"] = [this] { CH_Region_Ask(); };
  ops["CH_Region_Give"] = [this] { CH_Region_Give(); };
  // This is the version that clears the markers of all regions, not the method of the same name on
  // one region.
  ops["OffAllPoints"] = [this] { OffAllPoints(); };
  // Only lays out the markers; the march itself starts when TabOnMe handles a tap on one.
  ops["Army_Move"] = [this] { Army_Move(); };
  ops["PreAttack_Cancel"] = [this] { PreAttack_Cancel(); };
  ops["PreAttack_Attack"] = [this] { PreAttack_Attack(); };
  ops["PRE_M_A_N_Cancel"] = [this] { PRE_M_A_N_Cancel(); };
  ops["PRE_M_A_N_Diplomacy"] = [this] { PRE_M_A_N_Diplomacy(); };
  ops["PRE_M_A_N_War"] = [this] { PRE_M_A_N_War(); };
}
