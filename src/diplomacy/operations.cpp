// The operations of the diplomacy subsystem that buttons and scripts reach by name.
#include <utility>

#include "core/general_scr.h"

namespace {

using Op = void (GeneralScr::*)();

// The text on the left is the key under which callers find the operation, so renaming a method
// leaves it alone, while changing the text breaks whoever uses the old one. A new panel act needs
// a row here to be reached by name. Each method must take no arguments and return nothing to fit
// `Op`.
constexpr std::pair<const char*, Op> kDiplomacyOperations[] = {
    // The relations checks.
    {"DIP_RecheckAttitudesForLimit", &GeneralScr::DIP_RecheckAttitudesForLimit},
    {"DIP_RecheckForDealBlockBreak", &GeneralScr::DIP_RecheckForDealBlockBreak},
    {"DIP_RefreshAlliances", &GeneralScr::DIP_RefreshAlliances},
    // The diplomacy panel.
    {"Dip_TabOnOpen", &GeneralScr::Dip_TabOnOpen},
    {"Dip_TabOnOnCountry_1", &GeneralScr::Dip_TabOnOnCountry_1},
    {"Dip_TabOnOnCountry_2", &GeneralScr::Dip_TabOnOnCountry_2},
    {"Dip_TabOnOnCountry_3", &GeneralScr::Dip_TabOnOnCountry_3},
    {"Dip_TabOnOnCountry_4", &GeneralScr::Dip_TabOnOnCountry_4},
    {"Dip_TabOnOnCountry_5", &GeneralScr::Dip_TabOnOnCountry_5},
    {"Dip_TabOnOnCountry_Result", &GeneralScr::Dip_TabOnOnCountry_Result},
    {"DIP_RefreshButtons", &GeneralScr::DIP_RefreshButtons},
    {"DIP_Close", &GeneralScr::DIP_Close},
    {"DIP_But_WarPeace", &GeneralScr::DIP_But_WarPeace},
    {"DIP_But_Alliance", &GeneralScr::DIP_But_Alliance},
    {"DIP_But_Trade", &GeneralScr::DIP_But_Trade},
    {"DIP_But_Pact", &GeneralScr::DIP_But_Pact},
    {"DIP_But_ArmyPass", &GeneralScr::DIP_But_ArmyPass},
    {"DIP_But_Send_50_Gold", &GeneralScr::DIP_But_Send_50_Gold},
    {"DIP_But_Send_200_Gold", &GeneralScr::DIP_But_Send_200_Gold},
    {"DIP_But_Send_500_Gold", &GeneralScr::DIP_But_Send_500_Gold},
    {"DIP_But_Ask_50_Gold", &GeneralScr::DIP_But_Ask_50_Gold},
    {"DIP_But_Ask_200_Gold", &GeneralScr::DIP_But_Ask_200_Gold},
    {"DIP_But_Ask_20_Food", &GeneralScr::DIP_But_Ask_20_Food},
    {"DIP_But_Ask_50_Food", &GeneralScr::DIP_But_Ask_50_Food},
};

}  // namespace

void GeneralScr::RegisterDiplomacyOperations(Operations& ops) {
  // Each entry keeps a bare pointer to this object, so `ops` must not be called once it is gone.
  // `op = op` copies the method pointer into the lambda instead of capturing the structured
  // binding itself. A name already present in `ops` gets the new operation.
  for (const auto& [name, op] : kDiplomacyOperations) ops[name] = [this, op = op] { (this->*op)(); };
}
