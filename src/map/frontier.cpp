// How far each region lies from its owner's nearest enemy, spread one step at a time from the
// neighbours' current values.
#include "core/general_scr.h"
#include "diplomacy/country_scr.h"
#include "map/army_scr.h"
#include "map/region_scr.h"

namespace {
// Also ends stale chains. Two regions of one owner that relay to each other after a war ends climb
// 3, 4, 5 and so on to 10, which is not passed on, and then both fall to 0.
constexpr int32_t kFarthest = 10;
}  // namespace

void RegionScr::Recheck_EnemyDistance() {
  GeneralScr& g = *MainScr;
  const CountryScr* owner_record = g.Country(Reg_Owner);
  auto at_war = [owner_record](int32_t other) { return owner_record && owner_record->AtWar(other); };
  auto allied = [owner_record](int32_t other) { return owner_record && owner_record->Allied(other); };
  const ui::Image* my_shield = Reg_ShieldColor.Get();

  // Zero means that no enemy was found; the way fields then keep old values and mean nothing.
  int32_t distance = 0;
  Reg_ED_EnemyID = 0;
  for (size_t i = 0; i < Neighbors_IMG.size(); ++i) {
    const ui::Image* image = Neighbors_IMG[i].Get();
    const RegionScr* n = image ? image->record_as<RegionScr>() : nullptr;
    if (!n) continue;
    const ArmyScr* guest = n->Army();
    const bool hostile = at_war(n->Reg_Owner) || (guest && at_war(guest->Arm_Owner));
    if (hostile) {
      // A hostile neighbour beats any relay; the first one found keeps the lead.
      if (distance != 1) {
        // The land's owner is named before a guest army's owner when both are at war with us.
        Reg_ED_EnemyID = at_war(n->Reg_Owner) ? n->Reg_Owner : guest->Arm_Owner;
        distance = 1;
        Reg_ED_WayInt = static_cast<int32_t>(i);
        Reg_ED_WayRect = Neighbors_Rect.size() > i ? Neighbors_Rect[i] : ui::Ref<ui::Object>();
      }
      continue;
    }
    const int32_t k = n->Reg_EnemyDistance;
    if (k < 1 || k > kFarthest - 1) continue;
    const bool same_owner = my_shield && image->color == my_shield->color;
    const bool shares_enemy = allied(n->Reg_Owner) && at_war(n->Reg_ED_EnemyID);
    // Only a strictly shorter way replaces the current one. Neighbours at 4, 2 and 2 give 5, then
    // 3, and the last changes nothing.
    if ((same_owner || shares_enemy) && (distance == 0 || distance > k + 1)) {
      distance = k + 1;
      Reg_ED_WayInt = static_cast<int32_t>(i);
      Reg_ED_WayRect = Neighbors_Rect.size() > i ? Neighbors_Rect[i] : ui::Ref<ui::Object>();
      Reg_ED_EnemyID = n->Reg_ED_EnemyID;
    }
  }
  Reg_EnemyDistance = distance;
}

// Regions are updated in place, so a later index already sees this sweep's values, while news
// travelling towards lower indexes needs further sweeps.
void GeneralScr::RecheckEnemyDistanceForRegions() {
  for (int32_t r = 0; r < RegionCount(); ++r) {
    if (RegionScr* region = Region(r)) region->Recheck_EnemyDistance();
  }
}
