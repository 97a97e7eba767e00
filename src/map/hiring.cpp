// Armies hired from gold, troops from recruits, garrisons for the computer, and disbanding.
#include <algorithm>

#include "core/general_scr.h"
#include "frontend/language_scr.h"
#include "map/army_scr.h"
#include "map/region_scr.h"

namespace {

// The size of a new army is also the floor for sending troops home, and the part that is lost when
// the player disbands an army.
constexpr int32_t kNewArmyTroops = 100;
constexpr int32_t kStep = 10;

// Distance 0 means no known enemy, so it does not count as the front.
bool Front(int32_t distance) {
  return distance == 1 || distance == 2;
}

// The first quarter mark of the limit above the current value: armies and garrisons away from the
// front grow by at most one band a turn.
int32_t NextQuarterMark(int32_t value, int32_t limit) {
  // With a limit of 250 the marks are 62, 125, 187 and 250: a value of 100 goes to 125, and
  // exactly 62 also goes to 125, since the mark must be higher.
  for (int32_t mark : {limit / 4, limit / 2, limit / 4 + limit / 2, limit}) {
    if (mark > value) return mark;
  }
  return limit;
}

}  // namespace

ArmyScr* RegionScr::MakeArmy() {
  ArmyScr* army = CreateArmy(Reg_Owner, kNewArmyTroops);
  // A failed creation leaves before the country's army count is raised; both callers then skip the
  // payment too.
  if (!army) return nullptr;
  // A fresh army has no moves left.
  army->Arm_MovementCounts = 0;
  MainScr->Countries_Armies[Reg_Owner] += 1;
  return army;
}

void RegionScr::Army_Hire() {
  GeneralScr& g = *MainScr;
  if (Reg_Owner < 0 || Reg_Owner >= g.CountryCount()) return;
  int32_t& gold = g.Countries_Gold[Reg_Owner];
  if (gold >= g.Price_For_Army && Reg_HasArmy != "YES") {
    ArmyScr* army = MakeArmy();
    if (!army) return;
    ui::SetShown(CH_Button_HireArmy, false);
    if (Reg_Owner == g.Player_ID) army->TabOn();
    gold -= g.Price_For_Army;
    g.RefreshResources_Player();
  } else if (gold < g.Price_For_Army && Reg_Players == "YES") {
    g.Warn(g.language->NoGold);
  }
}

void ArmyScr::Troops_Add() {
  GeneralScr& g = *MainScr;
  int32_t& recruits = g.Countries_Recruits[Arm_Owner];
  // Ten recruits are the least that fill one whole step.
  if (recruits > 9) {
    Arm_Troops += kStep;
    recruits -= kStep;
    Recheck_Troops();
  } else if (Arm_Owner == Player_ID) {
    g.Warn(g.language->NoRecruits);
  }
}

void ArmyScr::Troops_CallBack() {
  GeneralScr& g = *MainScr;
  // An army of 110 sends ten home and stands at 100, where the next call is refused with a
  // warning.
  if (Arm_Troops <= kNewArmyTroops) {
    g.Warn(g.language->CantDisbandTroops);
    return;
  }
  Arm_Troops -= kStep;
  Recheck_Troops();
  g.Countries_Recruits[Arm_Owner] += kStep;
  g.RecheckResources_ForLimit();
}

void RegionScr::Thenext_HireArmy() {
  GeneralScr& g = *MainScr;
  if (Reg_HasArmy == "YES" || g.PlayedByHand(Reg_Owner)) return;
  ArmyScr* army = MakeArmy();
  if (!army) return;
  g.Countries_Gold[Reg_Owner] -= g.Price_For_Army;
  // Away from the front the new army keeps its starting strength for now.
  if (Front(Reg_EnemyDistance)) army->Thenext_HireTroops();
}

void ArmyScr::Thenext_HireTroops() {
  GeneralScr& g = *MainScr;
  const RegionScr* region = InnedRegion.Get();
  int32_t& recruits = g.Countries_Recruits[Arm_Owner];
  if (Arm_Troops >= Arm_TroopsLimit || g.PlayedByHand(Arm_Owner) || recruits <= 0) return;
  const int32_t distance = region ? region->Reg_EnemyDistance : 0;
  const int32_t target =
      Front(distance) ? Arm_TroopsLimit : NextQuarterMark(Arm_Troops, Arm_TroopsLimit);
  // Always positive here, because the early return has ruled out a full army and an empty pool.
  // With 100 troops, a limit of 250, 15 recruits and no front near, the target is 125 and 15 join.
  const int32_t k = std::min(target - Arm_Troops, recruits);
  Arm_Troops += k;
  recruits -= k;
  Recheck_Troops();
}

void RegionScr::Thenext_HireGarrison() {
  GeneralScr& g = *MainScr;
  if (Reg_Owner < 0 || Reg_Owner >= g.CountryCount()) return;
  int32_t& recruits = g.Countries_Recruits[Reg_Owner];
  int32_t& gold = g.Countries_Gold[Reg_Owner];
  if (Reg_Garrison >= Reg_GarrisonLimit || g.PlayedByHand(Reg_Owner) || recruits <= 0 || gold <= 0)
    return;
  const int32_t target = Front(Reg_EnemyDistance)
                             ? Reg_GarrisonLimit
                             : NextQuarterMark(Reg_Garrison, Reg_GarrisonLimit);
  // Each soldier costs one recruit and one gold here. A garrison of 30 with a limit of 100 aims at
  // 50 off the front; with 40 recruits and 12 gold it gets 12.
  const int32_t k = std::min({target - Reg_Garrison, recruits, gold});
  Reg_Garrison += k;
  recruits -= k;
  gold -= k;
  Recheck_Garrison();
}

void GeneralScr::Army_Hire() {
  RegionScr* region = SelectedRegion.Get();
  if (!region) return;
  // Army_Hire reports no result, so success is read from the change in the region's army flag.
  const bool had = region->Reg_HasArmy == "YES";
  region->Army_Hire();
  if (!had && region->Reg_HasArmy == "YES") PlaySound(SoundKind::kHire);
}

void GeneralScr::Troops_Add() {
  ArmyScr* army = SelectedArmy.Get();
  if (!army) return;
  const int32_t troops = army->Arm_Troops;
  army->Troops_Add();
  if (army->Arm_Troops > troops) PlaySound(SoundKind::kHire);
}

void GeneralScr::Troops_CallBack() {
  if (ArmyScr* army = SelectedArmy.Get()) army->Troops_CallBack();
}

void GeneralScr::Army_Destroy() {
  ArmyScr* army = SelectedArmy.Get();
  if (!army) return;
  // The starting hundred is not returned: an army of 130 gives back 30 recruits. This comes before
  // Army_Destroy because the count is read from the army.
  if (army->Arm_Troops >= kNewArmyTroops) army->Arm_Troops -= kNewArmyTroops;
  Countries_Recruits[Player_ID] += army->Arm_Troops;
  RecheckResources_ForLimit();
  army->Army_Destroy();
}
