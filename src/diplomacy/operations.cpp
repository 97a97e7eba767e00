// The operations of the diplomacy subsystem that buttons and scripts reach by name.
#include "core/general_scr.h"

// The diplomacy panel and the relations checks.
void GeneralScr::RegisterDiplomacyOperations(Operations& ops) {
  ops["DIP_RecheckAttitudesForLimit"] = [this] { DIP_RecheckAttitudesForLimit(); };
  ops["DIP_RecheckForDealBlockBreak"] = [this] { DIP_RecheckForDealBlockBreak(); };
  ops["DIP_RefreshAlliances"] = [this] { DIP_RefreshAlliances(); };
}
