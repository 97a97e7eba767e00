// Battles: one army against a neighbouring region's army or garrison, resolved at once by a fixed
// exchange of losses. Chance enters only to break an exact tie and when a beaten army tries to
// escape. Also the two ways an army leaves a region it can no longer hold, and the result panel.
#include <algorithm>
#include <tuple>
#include <utility>

#include "core/general_scr.h"
#include "diplomacy/country_scr.h"
#include "frontend/language_scr.h"
#include "map/army_scr.h"
#include "map/region_scr.h"

namespace {

constexpr int32_t kDisbandKept = 100;  // troops an army takes with it when it is disbanded

const char* kVictory = "Victory";
const char* kDefeat = "Defeat";

// The first empty neighbour held by the country or by one of its allies, in neighbour order.
RegionScr* FriendlyRefuge(const RegionScr& from, int32_t country) {
  const GeneralScr& g = *from.MainScr;
  for (size_t i = 0; i < from.Neighbors_IMG.size(); ++i) {
    RegionScr* n = from.Neighbour(i);
    if (!n || n->Reg_HasArmy == "YES") continue;
    const CountryScr* holder = g.Country(n->Reg_Owner);
    if (n->Reg_Owner == country || (holder && holder->Allied(country))) return n;
  }
  return nullptr;
}

// Both sides of a battle lose the same number of troops. Returns the troops left, attacker
// first; `a0` and `d0` are the strengths before an equal fight was broken by a quarter cut.
std::pair<int32_t, int32_t> ExchangeLosses(int32_t a, int32_t d, int32_t a0, int32_t d0,
                                           bool garrison) {
  int32_t loss = 0;
  if (d >= 1 && a > d) {
    // A garrison fights to the last man; a beaten army breaks off with half of what it had.
    loss = garrison ? d : std::max(1, d - d0 / 2);
  } else if (a >= 1 && d > a) {
    loss = std::max(1, a - a0 / 2);
  }
  return {a - loss, d - loss};
}

}  // namespace

void RegionScr::Battle_Auto() {
  GeneralScr& g = *MainScr;
  ArmyScr* attacker = Army();
  RegionScr* target = Battle_D_Region.Get();
  if (!attacker || !target) return;
  ArmyScr* defender = Battle_RegIsAttacked ? nullptr : target->Army();
  if (!Battle_RegIsAttacked && !defender) return;

  const int32_t a0 = attacker->Arm_Troops;
  const int32_t d0 = defender ? defender->Arm_Troops : target->Reg_Garrison;
  BattleFact fact;
  fact.attacker = attacker->Arm_Owner;
  fact.defender = defender ? defender->Arm_Owner : target->Reg_Owner;
  fact.from = Reg_ID;
  fact.at = target->Reg_ID;
  fact.garrison = defender == nullptr;
  fact.attacker_troops = a0;
  fact.defender_troops = d0;
  fact.garrison_by = defender ? target->Reg_Garrison : 0;
  const int32_t owner_before = target->Reg_Owner;
  ui::Ref<ArmyScr> defending(defender);
  int32_t a = a0;
  int32_t d = d0;
  if (a == d) {
    // Equal sides: two draws settle which side loses a quarter before the fight.
    int32_t x = 0;
    int32_t y = 0;
    do {
      x = g.random().Range(0, 10);
      y = g.random().Range(0, 10);
    } while (x == y);
    if (x > y) {
      d = a - a / 4;
    } else {
      a = a - a / 4;
    }
  }
  std::tie(a, d) = ExchangeLosses(a, d, a0, d0, defender == nullptr);

  // The attacker's recheck runs last: the shared panel's buttons are left as its own army needs
  // when the player attacks.
  if (defender) {
    defender->Arm_Troops = d;
    defender->Recheck_Troops();
  } else {
    target->Reg_Garrison = d;
    target->Recheck_Garrison();
  }
  attacker->Arm_Troops = a;
  attacker->Recheck_Troops();

  if (a == 0) {
    Reg_HasArmy = "NO";
    attacker->Army_Destroy();
    g.BattleResult_S = kDefeat;
  } else if (a > d) {
    const int32_t winner = attacker->Arm_Owner;
    Reg_HasArmy = "NO";
    target->Reg_HasArmy = "YES";
    // The beaten army still stands in the target; this region is already free to receive it.
    if (defender) target->Battle_RunAway();
    if (Battle_OrderedToConquer) {
      if (winner == g.Player_ID) {
        if (CountryScr* loser = g.Country(target->Reg_Owner)) {
          loser->D_Offer_A_Country = winner;
          loser->D_OfferType = "AttackedRegion";
          loser->D_OffersDecition();
        }
      }
      target->Reg_Build_1 = target->Reg_Build_2 = target->Reg_Build_3 = "Null";
      target->Recheck_Buildings();
      target->Reg_Owner = winner;
      target->Recheck_Owner();
      target->Reg_Garrison = 0;
      target->Recheck_Garrison();
    }
    target->Reg_HasArmy = "YES";
    if (ui::Object* centre = target->RegCenter.Get()) attacker->owner()->MoveTo(*centre);
    attacker->InnedRegion = target;
    target->InnedArmy = attacker;
    g.BattleResult_S = kVictory;
  } else if (d > a) {
    g.BattleResult_S = kDefeat;
  }
  // An unbroken tie of one to three troops a side records nothing.

  if (g.OnBattle) {
    fact.attacker_left = a;
    fact.defender_left = d;
    fact.outcome = a > d   ? BattleFact::Outcome::kAttackerWon
                   : d > a ? BattleFact::Outcome::kDefenderWon
                           : BattleFact::Outcome::kUndecided;
    if (a == 0) fact.outcome = BattleFact::Outcome::kDefenderWon;
    fact.region_taken = target->Reg_Owner != owner_before;
    fact.attacker_destroyed = a == 0;
    if (defender && fact.outcome == BattleFact::Outcome::kAttackerWon) {
      ArmyScr* fled = defending.Get();
      fact.defender_destroyed = fled == nullptr;
      const RegionScr* refuge = fled ? fled->InnedRegion.Get() : nullptr;
      fact.defender_fled_to = refuge ? refuge->Reg_ID : -1;
    }
    g.OnBattle(fact);
  }

  // The panel is for the battles the player fights: the main shield shows the acting country.
  const ui::Image* shield = g.MainShield_Color.Get();
  if (shield && g.Player_ID >= 0 && g.Player_ID < g.CountryCount() &&
      shield->color == g.Countries_Colors[g.Player_ID]) {
    g.Battle_Result();
  }
}

void RegionScr::Battle_RunAway() {
  // The escape is always drawn, even for an army that has nothing left to escape with.
  const int32_t r = MainScr->random().Range(0, 100);
  ArmyScr* beaten = Army();
  if (!beaten) return;
  if (beaten->Arm_Troops > 0 && r >= 50 && beaten->Arm_Troops >= beaten->Arm_TroopsLimit / 5) {
    if (RegionScr* refuge = FriendlyRefuge(*this, beaten->Arm_Owner)) {
      beaten->RelocateTo(*refuge);
      return;
    }
  }
  Reg_HasArmy = "NO";
  beaten->Army_Destroy();
}

void RegionScr::Friendly_RunAway() {
  ArmyScr* army = Army();
  if (!army) return;
  if (army->Arm_Troops > 0) {
    if (RegionScr* refuge = FriendlyRefuge(*this, army->Arm_Owner)) {
      army->RelocateTo(*refuge);
      return;
    }
  }
  // Nowhere to go: the army is disbanded and all but a hundred of its troops go back to the
  // country's recruits.
  const int32_t owner = army->Arm_Owner;
  int32_t troops = std::max(0, army->Arm_Troops);
  if (troops >= kDisbandKept) troops -= kDisbandKept;
  Reg_HasArmy = "NO";
  if (owner >= 0 && owner < MainScr->CountryCount()) MainScr->Countries_Recruits[owner] += troops;
  army->Army_Destroy();
}

void GeneralScr::Battle_Auto() {
  // The owner recheck recounts the regions: one more for the player is a conquest.
  const int32_t held = Player_ID < CountryCount() ? Countries_Regions[Player_ID] : 0;
  if (RegionScr* region = SelectedRegion.Get()) region->Battle_Auto();
  if (ArmyScr* army = SelectedArmy.Get()) army->Arm_MovementCounts -= 1;
  const bool taken = Player_ID < CountryCount() && Countries_Regions[Player_ID] > held;
  PlaySound(taken ? SoundKind::kConquest : SoundKind::kBattle);
}

void GeneralScr::Battle_Result() {
  ui::SetShown(BattleResult_P, true);
  ui::Text* label = BattleResult_T.Get();
  ui::Image* image = BattleResult_I.Get();
  if (BattleResult_S == kVictory) {
    if (label) label->text = language->VICDEF_Victory;
    if (image) image->color = MyGreenColor;
  } else if (BattleResult_S == kDefeat) {
    if (label) label->text = language->VICDEF_Defeat;
    if (image) image->color = MyRedColor;
  }
  RefreshResources_Player();
}

void GeneralScr::But_BattleResult_Close() {
  ui::SetShown(BattleResult_P, false);
}
