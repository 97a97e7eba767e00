// The turn of one computer-run country inside the end of turn: diplomacy, troops for its armies,
// new armies within its cap, the moves of its armies one by one, then its garrisons. The order of
// the phases and of the regions inside each phase is how the computer spends what it has.
#include "core/general_scr.h"
#include "diplomacy/country_scr.h"
#include "map/army_scr.h"
#include "map/region_scr.h"

namespace {

// How many armies a country may keep for the regions it holds: 1 for 1 to 5, 2 for 6 to 9, 3 for
// 10 to 14, 4 for 15 to 19, 5 from 20.
bool MayHireAnotherArmy(int32_t regions, int32_t armies, int32_t gold, int32_t price) {
  if (gold < price) return false;
  return (regions >= 1 && armies <= 0) || (regions >= 6 && armies <= 1) ||
         (regions >= 10 && armies <= 2) || (regions >= 15 && armies <= 3) ||
         (regions >= 20 && armies <= 4);
}

}  // namespace

bool GeneralScr::IsGroundOf(const RegionScr& region, int32_t country) const {
  const ui::Image* image = region.Image();
  if (image && image->color == Countries_Colors[country]) return true;
  const CountryScr* owner = Country(region.Reg_Owner);
  return owner && owner->Allied(country);
}

routines::Task GeneralScr::TheNext_ComputerTurn() {
  const int32_t i = TheNext_SelectedCountry;
  if (i < 0 || i >= CountryCount()) co_return;
  if (CountryScr* country = Country(i)) country->TheNext_AliveDiplomacy();

  // Troops: the front first (distance 1, then 2), then everyone, while recruits last.
  if (Countries_Recruits[i] >= 1) {
    for (int pass = 0; pass < 3; ++pass) {
      for (int32_t r = 0; r < RegionCount(); ++r) {
        RegionScr* at = Region(r);
        if (!at) continue;
        RegionScr& region = *at;
        ArmyScr* army = region.Army();
        if (!army || army->Arm_Owner != i || Countries_Recruits[i] <= 0 || !IsGroundOf(region, i))
          continue;
        if (pass < 2 && region.Reg_EnemyDistance != pass + 1) continue;
        army->Thenext_HireTroops();
      }
    }
  }

  // New armies: in its own empty regions, near the front first, within the cap.
  for (int pass = 0; pass < 2; ++pass) {
    for (int32_t r = 0; r < RegionCount(); ++r) {
      RegionScr* at = Region(r);
      if (!at) continue;
      RegionScr& region = *at;
      const ui::Image* image = region.Image();
      if (!image || image->color != Countries_Colors[i] || region.Reg_HasArmy == "YES") continue;
      if (!MayHireAnotherArmy(Countries_Regions[i], Countries_Armies[i], Countries_Gold[i],
                              Price_For_Army))
        continue;
      if (pass == 0 && (region.Reg_EnemyDistance < 1 || region.Reg_EnemyDistance > 2)) continue;
      region.Thenext_HireArmy();
    }
  }

  // Moves: one region at a time, with a pause before each army so the player can follow it.
  if (Countries_Armies[i] >= 1) {
    for (int32_t m = 0; m < RegionCount(); ++m) {
      RegionScr* at = Region(m);
      if (!at) continue;
      RegionScr& region = *at;
      if (region.Reg_HasArmy == "YES" && !region.InnedArmy) region.Reg_HasArmy = "NO";
      ArmyScr* army = region.Army();
      if (!army || army->Arm_Owner != i || army->Arm_MovementCounts <= 0 || !IsGroundOf(region, i))
        continue;
      co_await routines::Wait(0.25);
      if (RegionScr* mover = Region(m)) mover->Thenext_MoveArmy();
    }
  }

  // Garrisons of every region it holds.
  for (int32_t r = 0; r < RegionCount(); ++r) {
    RegionScr* region = Region(r);
    const ui::Image* image = region ? region->Image() : nullptr;
    if (image && image->color == Countries_Colors[i]) region->Thenext_HireGarrison();
  }
}
