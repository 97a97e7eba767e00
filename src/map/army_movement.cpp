// The computer's move of one army: refresh the frontier around it, then march one region toward
// the front, attack a neighbour, or change places with a weaker friendly army; an army left idle
// in an ally's region is sent home. Greedy and local: the first neighbour in list order wins.
// Also the two steps every movement is made of, relocation and swap.
#include "core/general_scr.h"
#include "diplomacy/country_scr.h"
#include "map/army_scr.h"
#include "map/region_scr.h"
#include "platform/log.h"

namespace {

constexpr int32_t kDisbandKept = 100;  // troops an army takes with it when it is disbanded

// The relations of one country, as its own record holds them.
struct Relations {
  const CountryScr* record;
  bool AtWar(int32_t other) const { return record && record->AtWar(other); }
  bool Allied(int32_t other) const { return record && record->Allied(other); }
};

Relations Of(const GeneralScr& g, int32_t country) {
  return {g.Country(country)};
}

// Whether the holder of a region has an alliance with the country (the holder's own record).
bool HeldByFriend(const GeneralScr& g, const RegionScr& region, int32_t country) {
  return region.Reg_Owner == country || Of(g, region.Reg_Owner).Allied(country);
}

void PlaceToken(ArmyScr& army, const RegionScr& region) {
  ui::Object* token = army.owner();
  ui::Object* centre = region.RegCenter.Get();
  if (token && centre) token->MoveTo(*centre);
}

// March toward the front: the first empty friendly neighbour that is nearer to an enemy.
void Advance(RegionScr& r, ArmyScr& army, int32_t distance) {
  const GeneralScr& g = *r.MainScr;
  for (size_t i = 0; i < r.Neighbors_IMG.size(); ++i) {
    RegionScr* n = r.Neighbour(i);
    if (!n || n->Reg_HasArmy == "YES") continue;
    if (n->Reg_EnemyDistance == 0 || n->Reg_EnemyDistance >= distance) continue;
    if (!HeldByFriend(g, *n, army.Arm_Owner)) continue;
    army.Arm_MovementCounts -= 1;
    army.RelocateTo(*n);
    return;
  }
}

// Attack the first neighbour worth attacking. A target is worth it when its defender is weaker,
// or whatever it is when the army is at full strength.
void Attack(RegionScr& r, ArmyScr& army) {
  const GeneralScr& g = *r.MainScr;
  const Relations own = Of(g, army.Arm_Owner);
  r.Battle_RegIsAttacked = false;
  r.Battle_OrderedToConquer = false;
  r.Battle_D_Army = {};
  r.Battle_D_Region = {};
  const int32_t troops = army.Arm_Troops;
  const bool full = troops == army.Arm_TroopsLimit;
  for (size_t i = 0; i < r.Neighbors_IMG.size(); ++i) {
    RegionScr* n = r.Neighbour(i);
    if (!n) continue;
    if (n->Reg_HasArmy == "YES") {
      ArmyScr* enemy = n->Army();
      if (!enemy || !own.AtWar(enemy->Arm_Owner)) continue;
      // An enemy army on enemy land is beaten and the land taken. An enemy army standing on our
      // own or an ally's land is driven out, and the land stays with its holder. (Read the other
      // way round, "at war with the land and allied with the army", this test would set armies
      // on their own allies; it is the evicting of invaders that the no-conquest order is for.)
      const bool on_enemy_land = own.AtWar(n->Reg_Owner);
      const bool on_friendly_land = n->Reg_Owner == army.Arm_Owner || own.Allied(n->Reg_Owner);
      if (!on_enemy_land && !on_friendly_land) continue;
      if (enemy->Arm_Troops >= troops && !full) continue;
      r.Battle_RegIsAttacked = false;
      r.Battle_OrderedToConquer = on_enemy_land;
      r.Battle_D_Army = enemy;
    } else {
      if (!own.AtWar(n->Reg_Owner)) continue;
      if (n->Reg_Garrison >= troops && !full) continue;
      r.Battle_RegIsAttacked = true;
      r.Battle_OrderedToConquer = true;
    }
    r.Battle_D_Region = n;
    army.Arm_MovementCounts -= 1;
    r.Battle_Auto();
    return;
  }
}

// Change places with a weaker friendly army that stands farther from the enemy (from distance 0
// that is toward a known front), so that the stronger army stands nearer to the fighting.
void Swap(RegionScr& r, ArmyScr& army, int32_t distance) {
  const GeneralScr& g = *r.MainScr;
  if (g.PlayedByHand(army.Arm_Owner)) return;
  for (size_t i = 0; i < r.Neighbors_IMG.size(); ++i) {
    RegionScr* n = r.Neighbour(i);
    if (!n || n->Reg_HasArmy != "YES" || distance >= n->Reg_EnemyDistance) continue;
    ArmyScr* other = n->Army();
    if (!other || g.PlayedByHand(other->Arm_Owner)) continue;
    if (other->Arm_Owner != army.Arm_Owner && !Of(g, other->Arm_Owner).Allied(army.Arm_Owner))
      continue;
    if (other->Arm_Troops >= army.Arm_Troops) continue;
    army.Arm_MovementCounts -= 1;
    army.SwapWith(*other);
    if (platform::Log* log = g.screen ? g.screen->services().log : nullptr) log->Line("AI SWAPPED");
    return;
  }
}

}  // namespace

void ArmyScr::RelocateTo(RegionScr& region) {
  if (RegionScr* from = InnedRegion.Get()) from->Reg_HasArmy = "NO";
  PlaceToken(*this, region);
  region.Reg_HasArmy = "YES";
  region.InnedArmy = this;
  InnedRegion = &region;
}

void ArmyScr::SwapWith(ArmyScr& other) {
  RegionScr* mine = InnedRegion.Get();
  RegionScr* theirs = other.InnedRegion.Get();
  if (!mine || !theirs) return;
  PlaceToken(*this, *theirs);
  PlaceToken(other, *mine);
  mine->InnedArmy = &other;
  theirs->InnedArmy = this;
  InnedRegion = theirs;
  other.InnedRegion = mine;
}

void RegionScr::Thenext_MoveArmy() {
  GeneralScr& g = *MainScr;
  if (!InnedArmy) Reg_HasArmy = "NO";
  ArmyScr* army = Army();
  if (army && army->Arm_MovementCounts > 0) {
    Recheck_EnemyDistance();
    for (size_t i = 0; i < Neighbors_IMG.size(); ++i) {
      if (RegionScr* n = Neighbour(i)) n->Recheck_EnemyDistance();
    }
    const int32_t distance = Reg_EnemyDistance;
    const int32_t owner = army->Arm_Owner;
    // A base is land the army may fight from: its own, or an ally's against an enemy they share.
    const bool base = !g.PlayedByHand(owner) &&
                      (owner == Reg_Owner ||
                       (Of(g, Reg_Owner).Allied(owner) && Of(g, owner).AtWar(Reg_ED_EnemyID)));
    if (base && distance >= 2) {
      Advance(*this, *army, distance);
    } else if (base && distance == 1) {
      Attack(*this, *army);
    } else {
      Swap(*this, *army, distance);
    }

    // A computer army left idle in an ally's region (or brought there by a swap) goes home.
    if (ArmyScr* guest = Army()) {
      if (!g.PlayedByHand(guest->Arm_Owner) && guest->Arm_MovementCounts > 0 &&
          guest->Arm_Owner != Reg_Owner && Of(g, Reg_Owner).Allied(guest->Arm_Owner)) {
        Friendly_RunAwayToMe();
      }
    }
  }
  if (!InnedArmy) Reg_HasArmy = "NO";
}

void RegionScr::Friendly_RunAwayToMe() {
  GeneralScr& g = *MainScr;
  ArmyScr* army = Army();
  if (!army) return;
  if (army->Arm_Troops <= 0) {
    army->Army_Destroy();
    return;
  }
  const int32_t owner = army->Arm_Owner;
  for (size_t i = 0; i < Neighbors_IMG.size(); ++i) {
    RegionScr* n = Neighbour(i);
    // Home means the army's own land; an ally's will not do.
    if (!n || n->Reg_HasArmy == "YES" || n->Reg_Owner != owner) continue;
    army->Arm_MovementCounts -= 1;
    army->RelocateTo(*n);
    return;
  }
  int32_t troops = army->Arm_Troops;
  if (troops >= kDisbandKept) troops -= kDisbandKept;
  if (owner >= 0 && owner < g.CountryCount()) g.Countries_Recruits[owner] += troops;
  army->Army_Destroy();
}
