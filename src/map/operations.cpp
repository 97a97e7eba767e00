// The operations of the map subsystem that buttons and scripts reach by name.
#include "core/general_scr.h"

// The region and army panels, hiring, troops, movement and battles.
void GeneralScr::RegisterMapOperations(Operations& ops) {
  ops["Army_Hire"] = [this] { Army_Hire(); };
  ops["Troops_Add"] = [this] { Troops_Add(); };
  ops["Troops_CallBack"] = [this] { Troops_CallBack(); };
  ops["Army_Destroy"] = [this] { Army_Destroy(); };
  ops["Battle_Auto"] = [this] { Battle_Auto(); };
  ops["Battle_Result"] = [this] { Battle_Result(); };
  ops["But_BattleResult_Close"] = [this] { But_BattleResult_Close(); };
}
