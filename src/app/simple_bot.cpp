#include "app/simple_bot.h"

#include <algorithm>
#include <deque>

#include "app/driver.h"
#include "core/general_scr.h"
#include "core/victory.h"
#include "diplomacy/country_scr.h"
#include "events/event_scr.h"
#include "map/army_scr.h"
#include "map/region_scr.h"

namespace app {
namespace {

const char* const kAcknowledge[] = {"WD_But_Ok", "DO_But_JustAccept", "NE_But_Accept",
                                    "DO_But_Continue"};

std::string N(int n) {
  return std::to_string(n);
}

}  // namespace

SimpleBot::SimpleBot(Driver& driver, GeneralScr& g)
    : driver_(driver), g_(g), me_(g.Player_ID), limit_(250) {
  if (const ui::Object* t = g.ArmyPrefad.Get()) {
    if (const ArmyScr* a = t->record_as<ArmyScr>()) limit_ = a->Arm_TroopsLimit;
  }
}

std::string SimpleBot::PlayTurn() {
  error_.clear();
  if (g_.Countries_Regions[me_] < 1) return "";
  AnswerEvents();
  Diplomacy();
  // Spare recruits cost gold every turn; a garrison costs nothing to keep.
  RecruitsIntoGarrisons(2 * limit_);
  HireArmy();
  FillArmies();
  MoveArmies();
  Build();
  FillArmies();
  RecruitsIntoGarrisons(limit_ / 2);
  Do("press CH_Button_ClosePanel");
  return error_;
}

bool SimpleBot::Shown(const std::string& link) {
  const ui::Object* o = driver_.app().screen()->FindLink(link);
  const auto* button = dynamic_cast<const ui::Button*>(o);
  // A button the panel shows but holds back (an offer that can no longer be taken) is not there.
  return o && o->ShownInHierarchy() && (!button || button->interactable);
}

void SimpleBot::Do(const std::string& line) {
  if (!error_.empty()) return;
  // Closing what is not open is no fault: the panels close themselves in several ways.
  if (line == "press CH_Button_ClosePanel" && !Shown("CH_Button_ClosePanel")) return;
  if (std::string e = driver_.RunLine(line); !e.empty()) error_ = line + ": " + e;
  // An act that cannot be undone (a declaration of war) asks first; the strategy means it.
  if (error_.empty() && line != "press Confirm_Yes" && Shown("Confirm_Yes"))
    Do("press Confirm_Yes");
}

void SimpleBot::PressFirstShown(const std::vector<std::string>& links) {
  for (const std::string& link : links) {
    if (Shown(link)) return Do("press " + link);
  }
}

bool SimpleBot::Mine(int region) const {
  return g_.Region(region)->Reg_Owner == me_;
}

bool SimpleBot::Passable(int region) const {
  const int owner = g_.Region(region)->Reg_Owner;
  return owner == me_ || g_.Country(owner)->Allied(me_);
}

bool SimpleBot::Enemy(int country) const {
  return country != me_ && g_.Country(me_)->AtWar(country);
}

bool SimpleBot::Hostile(const RegionScr& r) const {
  if (Enemy(r.Reg_Owner)) return true;
  const ArmyScr* a = r.Army();
  return a && Enemy(a->Arm_Owner);
}

bool SimpleBot::Front(int region) const {
  const RegionScr* r = g_.Region(region);
  for (size_t i = 0; i < r->Neighbors_IMG.size(); ++i) {
    if (const RegionScr* n = r->Neighbour(i); n && Hostile(*n)) return true;
  }
  return false;
}

bool SimpleBot::Borders(int country) const {
  for (int32_t k = 0; k < g_.RegionCount(); ++k) {
    if (!Mine(k)) continue;
    const RegionScr* r = g_.Region(k);
    for (size_t i = 0; i < r->Neighbors_IMG.size(); ++i) {
      if (const RegionScr* n = r->Neighbour(i); n && n->Reg_Owner == country) return true;
    }
  }
  return false;
}

bool SimpleBot::Needed(int country) const {
  // With every other country gone but this one, and land enough, is the game still not won?
  std::vector<int32_t> regions(g_.Countries_Regions.size(), 0);
  regions[me_] = g_.RegionCount();
  regions[country] = g_.Countries_Regions[country];
  return regions[country] > 0 && !CountryHasWon(g_.Scenario_ID, me_, regions);
}

int SimpleBot::Target() const {
  int best = -1;
  for (int k = 0; k < g_.CountryCount(); ++k) {
    if (k == me_ || g_.Countries_Regions[k] < 1 || !Borders(k)) continue;
    // Turning on an ally three times one's size brings its wars and its allies down on one.
    if (g_.Country(k)->Allied(me_) && g_.Countries_Regions[k] > 3 * g_.Countries_Regions[me_])
      continue;
    const auto better = [&](int a, int b) {
      if (Needed(a) != Needed(b)) return Needed(a);
      return g_.Countries_Regions[a] < g_.Countries_Regions[b];
    };
    if (best < 0 || better(k, best)) best = k;
  }
  return best;
}

int SimpleBot::ArmyCap() const {
  // Two armies (one to hold, one to take), and one more for every five regions; the upkeep
  // test in HireArmy says whether the mines can keep them.
  return std::min(5, 2 + g_.Countries_Regions[me_] / 5);
}

int SimpleBot::Income() const {
  int gold = 0;
  for (int32_t k = 0; k < g_.RegionCount(); ++k) {
    const RegionScr* r = g_.Region(k);
    if (r->Reg_Owner != me_) continue;
    for (const std::string* s : {&r->Reg_Build_1, &r->Reg_Build_2, &r->Reg_Build_3})
      gold += *s == "Mine" ? r->Profit_From_Mine : 0;
  }
  for (int k = 0; k < g_.CountryCount(); ++k) {
    if (k != me_ && g_.Country(k)->Trading(me_))
      gold += g_.Profit_For_Tradeing_Gold * g_.Countries_Regions[k];
  }
  return gold - g_.Countries_Troops[me_] / 4 - g_.Countries_Recruits[me_] / 8;
}

int SimpleBot::FoodBalance() const {
  int food = 0;
  for (int32_t k = 0; k < g_.RegionCount(); ++k) {
    const RegionScr* r = g_.Region(k);
    if (r->Reg_Owner != me_) continue;
    for (const std::string* s : {&r->Reg_Build_1, &r->Reg_Build_2, &r->Reg_Build_3})
      food += *s == "Bake" ? r->Profit_From_Bake : 0;
  }
  return food - g_.Countries_Troops[me_] / 14 - g_.Countries_Recruits[me_] / 28;
}

std::vector<int> SimpleBot::StepsToFront(bool allies) const {
  const int n = g_.RegionCount();
  std::vector<int> steps(static_cast<size_t>(n), -1);
  std::deque<int> queue;
  // The war's goal when there is no war: the land of the neighbour the bot means to fight.
  const int target = Target();
  for (int k = 0; k < n; ++k) {
    const RegionScr* r = g_.Region(k);
    if (Hostile(*r) || (!Mine(k) && r->Reg_Owner == target)) {
      steps[static_cast<size_t>(k)] = 0;
      queue.push_back(k);
    }
  }
  while (!queue.empty()) {
    const int k = queue.front();
    queue.pop_front();
    const RegionScr* r = g_.Region(k);
    for (size_t i = 0; i < r->Neighbors_IMG.size(); ++i) {
      const RegionScr* nb = r->Neighbour(i);
      if (!nb || !(allies ? Passable(nb->Reg_ID) : Mine(nb->Reg_ID)) ||
          steps[static_cast<size_t>(nb->Reg_ID)] >= 0)
        continue;
      steps[static_cast<size_t>(nb->Reg_ID)] = steps[static_cast<size_t>(k)] + 1;
      queue.push_back(nb->Reg_ID);
    }
  }
  return steps;
}

void SimpleBot::AnswerEvents() {
  const ui::Object* list = g_.Events_List.Get();
  if (!list) return;
  const int armies = g_.Countries_Armies[me_];
  for (size_t i = 0; i < list->children().size() && error_.empty(); ++i) {
    const EventScr* e = list->children()[i]->record_as<EventScr>();
    const ui::Button* entry = e ? e->entry_button.Get() : nullptr;
    if (!entry || !entry->ShownInHierarchy() || !entry->interactable) continue;
    const std::string kind = e->Eve_ID;
    Do("tap-event " + N(static_cast<int>(i)));
    if (kind == "dotrade" || kind == "doalliance") {
      PressFirstShown({"DO_But_Accept", "DO_But_Reject"});
    } else if (kind == "dopeace") {
      // Peace with a country the victory does not need, or when there is no army to fight.
      const int k = e->DO_Country;
      const bool fight = armies > 0 && Needed(k) && Borders(k);
      PressFirstShown(fight ? std::vector<std::string>{"DO_But_Reject"}
                            : std::vector<std::string>{"DO_But_Accept", "DO_But_Reject"});
    } else {
      PressFirstShown({std::begin(kAcknowledge), std::end(kAcknowledge)});
    }
  }
}

void SimpleBot::Diplomacy() {
  if (Shown("DIP_BlockActins")) return;
  const CountryScr* mine = g_.Country(me_);
  bool at_war_nearby = false;
  for (int k = 0; k < g_.CountryCount(); ++k) at_war_nearby |= Enemy(k) && Borders(k);
  bool ready = false;  // a full army to start a war with
  for (int32_t k = 0; k < g_.RegionCount(); ++k) {
    const ArmyScr* a = g_.Region(k)->Army();
    ready |= a && a->Arm_Owner == me_ && a->Arm_Troops >= limit_;
  }
  const int target = at_war_nearby || !ready ? -1 : Target();
  const bool sue = g_.Countries_Armies[me_] == 0;
  std::vector<std::pair<int, std::string>> acts;
  int slot = 0;
  for (int k = 0; k < g_.CountryCount(); ++k) {
    if (k == me_) continue;
    const int s = slot++;
    if (g_.Countries_Regions[k] < 1) continue;
    if (Enemy(k)) {
      if (sue) acts.emplace_back(s, "DIP_But_Peace_B");
    } else if (k == target) {
      acts.emplace_back(s, "DIP_But_War_B");
    } else if (!mine->Trading(k)) {
      acts.emplace_back(s, "DIP_But_Trade_B");
    }
  }
  if (acts.empty()) return;
  PressFirstShown({"Mini_Diplomacy_But", "DiploButton"});
  for (const auto& [s, button] : acts) {
    Do("press DIP_CountryFlags_Main[" + N(s) + "]");
    Do("press " + button);
    // A declaration is asked first, as a player is.
    if (Shown("Confirm_Yes")) Do("press Confirm_Yes");
    // A declaration opens the war panel at once.
    if (Shown("WD_But_Ok")) Do("press WD_But_Ok");
    if (!Shown("DIP_Panel")) PressFirstShown({"Mini_Diplomacy_But", "DiploButton"});
  }
  PressFirstShown({"DIP_Close_B"});
}

void SimpleBot::RecruitsIntoGarrisons(int keep) {
  // Armies that are not full take the recruits first.
  int wanted = keep;
  for (int32_t k = 0; k < g_.RegionCount(); ++k) {
    const ArmyScr* a = g_.Region(k)->Army();
    if (a && a->Arm_Owner == me_) wanted += limit_ - a->Arm_Troops;
  }
  for (int pass = 0; pass < 2; ++pass) {
    for (int32_t k = 0; k < g_.RegionCount() && error_.empty(); ++k) {
      const RegionScr* r = g_.Region(k);
      if (!Mine(k) || (pass == 0) != Front(k)) continue;
      bool open = false;
      while (g_.Countries_Recruits[me_] - 10 >= wanted && g_.Countries_Gold[me_] >= 5 &&
             r->Reg_Garrison < r->Reg_GarrisonLimit && error_.empty()) {
        if (!open) Do("tap-region " + N(k));
        open = true;
        Do("press CH_Button_AddGarrison");
      }
    }
  }
}

void SimpleBot::HireArmy() {
  // An army that cannot be filled is thrown away at the first full army it meets.
  // Nor is one hired that the mines cannot keep (a hundred troops eat a quarter of a hundred gold).
  // Gold that lies idle half an army over the price buys one that fills behind the front.
  const int gold = g_.Countries_Gold[me_], price = g_.Price_For_Army;
  if (g_.Countries_Armies[me_] >= ArmyCap() || gold < price ||
      (g_.Countries_Recruits[me_] < limit_ / 2 && gold < price + price / 2) ||
      (g_.Countries_Armies[me_] > 0 && Income() < 25))
    return;
  // Behind the front, where it fills before it marches: the empty region nearest to the war (or
  // to the war to come), a step back from it where there is one.
  const std::vector<int> steps = StepsToFront(true);
  int best = -1;
  const auto rank = [&](int k) {
    const int s = steps[static_cast<size_t>(k)];
    return s == 1 ? 1000 : s;
  };
  for (int32_t k = 0; k < g_.RegionCount(); ++k) {
    if (!Mine(k) || g_.Region(k)->Army() || steps[static_cast<size_t>(k)] < 0) continue;
    // A new army cannot move in its first turn: not where an enemy army would beat it.
    if (Threatened(k, std::min(limit_, 100 + g_.Countries_Recruits[me_] / 10 * 10))) continue;
    if (best < 0 || rank(k) < rank(best)) best = k;
  }
  if (best < 0) return;
  Do("tap-region " + N(best));
  Do("press CH_Button_HireArmy");
  hired_ += error_.empty();
}

void SimpleBot::FillArmies() {
  for (int32_t k = 0; k < g_.RegionCount() && error_.empty(); ++k) {
    const ArmyScr* a = g_.Region(k)->Army();
    if (!a || a->Arm_Owner != me_ || a->Arm_Troops >= limit_ || g_.Countries_Recruits[me_] < 10)
      continue;
    Do("tap-army " + N(k));
    while (a->Arm_Troops < limit_ && g_.Countries_Recruits[me_] >= 10 && error_.empty() &&
           Shown("CH_Button_AddTroops"))
      Do("press CH_Button_AddTroops");
  }
}

void SimpleBot::Build() {
  // Save for the next army once it is near; until then buildings pay for it sooner.
  const int income = Income();
  const int soon = g_.Countries_Gold[me_] + 3 * std::max(0, income), price = g_.Price_For_Army;
  // The first army comes before any building: a country without one is at the mercy of its
  // neighbours' (those it starts with may be lost in the first battles).
  const bool saving = g_.Countries_Armies[me_] < ArmyCap() &&
                      (hired_ == 0 || (g_.Countries_Recruits[me_] >= limit_ / 2 && soon >= price) ||
                       soon >= price + price / 2);
  for (;;) {
    int recruits = 0;  // a turn's, from the camps
    for (int32_t k = 0; k < g_.RegionCount(); ++k) {
      const RegionScr* r = g_.Region(k);
      if (!Mine(k)) continue;
      for (const std::string* s : {&r->Reg_Build_1, &r->Reg_Build_2, &r->Reg_Build_3})
        recruits += *s == "Camp" ? r->Profit_From_Camp : 0;
    }
    // Enough camps to refill a tenth of each army a turn.
    const int recruits_wanted = ArmyCap() * limit_ / 10;
    const char* kind = "Mine";
    int price = g_.Price_For_Mine;
    // An army is nothing without recruits to fill it: while saving for one, only a first camp.
    // Food runs short when the store would not cover twenty turns of the shortfall.
    const int food = FoodBalance();
    if (food < 2 && g_.Countries_Food[me_] < 20 * std::max(1, -food)) {
      kind = "Bakery";
      price = g_.Price_For_Bakery;
    } else if (recruits < recruits_wanted && g_.Countries_Recruits[me_] < limit_) {
      kind = "Camp";
      price = g_.Price_For_Camp;
    }
    if (saving && (kind[0] != 'C' || recruits > 0)) return;
    if (g_.Countries_Gold[me_] < price) return;
    // The free slot that yields most of that kind.
    int best = -1, best_slot = 0, best_yield = -1;
    for (int32_t k = 0; k < g_.RegionCount(); ++k) {
      const RegionScr* r = g_.Region(k);
      if (!Mine(k)) continue;
      const int y = kind[0] == 'M'   ? r->Profit_From_Mine
                    : kind[0] == 'B' ? r->Profit_From_Bake
                                     : r->Profit_From_Camp;
      const std::string* slots[] = {&r->Reg_Build_1, &r->Reg_Build_2, &r->Reg_Build_3};
      for (int s = 0; s < r->Reg_Build_Count; ++s) {
        if (*slots[s] == "Null" && y > best_yield) {
          best = k;
          best_slot = s + 1;
          best_yield = y;
        }
      }
    }
    if (best < 0 || !error_.empty()) return;
    Do("tap-region " + N(best));
    Do("press CH_Button_Build_" + N(best_slot));
    Do(std::string("press CHB_Button_Build_") + kind);
  }
}

bool SimpleBot::Threatened(int region, int troops) const {
  const RegionScr* r = g_.Region(region);
  for (size_t i = 0; i < r->Neighbors_IMG.size(); ++i) {
    const RegionScr* n = r->Neighbour(i);
    const ArmyScr* e = n ? n->Army() : nullptr;
    if (!e || !Enemy(e->Arm_Owner)) continue;
    // An army attacks another only on the land of a country it is at war with.
    if (r->Reg_Owner != me_ && !g_.Country(e->Arm_Owner)->AtWar(r->Reg_Owner)) continue;
    // The computer fills its front armies before they march: expect it at full strength.
    if (troops < limit_ || e->Arm_Troops > troops) return true;
  }
  return false;
}

void SimpleBot::MoveArmies() {
  for (int32_t k = 0; k < g_.RegionCount() && error_.empty(); ++k) {
    const RegionScr* r = g_.Region(k);
    const ArmyScr* a = r->Army();
    if (!a || a->Arm_Owner != me_ || a->Arm_MovementCounts < 1) continue;
    // Attack the weakest hostile neighbour.
    int target = -1, weakest = 0;
    for (size_t i = 0; i < r->Neighbors_IMG.size(); ++i) {
      const RegionScr* n = r->Neighbour(i);
      // Where the map shows the attack marker.
      if (!n || r->MarkerFor(*n, *a) != RegionScr::MarkerKind::kAttackEnemy) continue;
      const ArmyScr* d = n->Army();
      const int strength = d ? d->Arm_Troops : n->Reg_Garrison;
      // A full army lays siege to what it cannot beat at once, as the computer's do: the
      // defender loses half the army's strength and the refilled army comes back next turn.
      const bool beats = strength < a->Arm_Troops || a->Arm_Troops >= limit_;
      // A victory that leaves the army where the next enemy army beats it only loses the army.
      const int left =
          d ? a->Arm_Troops - std::max(1, strength - strength / 2) : a->Arm_Troops - strength;
      const bool holds = strength >= a->Arm_Troops || !Threatened(n->Reg_ID, left);
      if (beats && holds && (target < 0 || strength < weakest)) {
        target = n->Reg_ID;
        weakest = strength;
      }
    }
    int step = -1;
    if (target < 0 && Threatened(k, a->Arm_Troops)) {
      // An army that would be beaten where it stands loses the region with it; out of the way,
      // the garrison defends, and the army lives to strike at a beaten attacker. Own land first,
      // then an ally's.
      int best_rank = 0;
      for (size_t i = 0; i < r->Neighbors_IMG.size(); ++i) {
        const RegionScr* n = r->Neighbour(i);
        if (!n || r->MarkerFor(*n, *a) != RegionScr::MarkerKind::kMoveAlly ||
            Threatened(n->Reg_ID, a->Arm_Troops))
          continue;
        const int rank = Mine(n->Reg_ID) ? 1 : 2;
        if (step < 0 || rank < best_rank) {
          step = n->Reg_ID;
          best_rank = rank;
        }
      }
    }
    if (target < 0 && step < 0) {
      // March toward the front through the player's own empty land.
      // An army with no way to the front through its own land takes its allies'.
      bool allies = false;
      std::vector<int> steps = StepsToFront(allies);
      if (steps[static_cast<size_t>(k)] < 0) steps = StepsToFront(allies = true);
      int here = steps[static_cast<size_t>(k)];
      for (size_t i = 0; i < r->Neighbors_IMG.size(); ++i) {
        const RegionScr* n = r->Neighbour(i);
        if (!n || !(allies ? Passable(n->Reg_ID) : Mine(n->Reg_ID)) ||
            r->MarkerFor(*n, *a) != RegionScr::MarkerKind::kMoveAlly)
          continue;
        const int s = steps[static_cast<size_t>(n->Reg_ID)];
        if (s >= 0 && (here < 0 || s < here)) {
          step = n->Reg_ID;
          here = s;
        }
      }
      // Only a full army goes up to the front, where the enemy's full armies would beat it.
      if (step < 0 || (here == 1 && a->Arm_Troops < limit_)) continue;
    }
    Do("tap-army " + N(k));
    Do("press CH_Button_MoveArmy");
    Do("tap-marker " + N(target >= 0 ? target : step));
    if (target >= 0) {
      Do("press PRA_But_Attack");
      PressFirstShown({"BattleResult_Close"});
    }
    // An army that moved on comes to a later region; it has no move left there.
  }
}

}  // namespace app
