// The end of turn: the game's main loop. One routine blocks the player, pays the player's income
// and upkeep, lets every living computer-run country pay and play in turn, then gives every army
// its move back, looks for defeat and victory, saves and hands the turn back.
#include "core/general_scr.h"
#include "core/victory.h"
#include "diplomacy/country_scr.h"
#include "events/event_scr.h"
#include "map/army_scr.h"
#include "map/region_scr.h"

namespace {

void SetInteractable(const ui::Ref<ui::Button>& link, bool interactable) {
  if (ui::Button* b = link.Get()) b->interactable = interactable;
}

}  // namespace

// The running flag is raised before the routine starts, so a second call is refused until
// TheNext_IE lowers it at its end.
void GeneralScr::TheNext_Act() {
  if (EndOfTurnRunning) return;
  EndOfTurnRunning = true;
  PlaySound(SoundKind::kEndTurn);
  // The upkeep methods act on this index, and the first upkeep charged is the player's.
  TheNext_SelectedCountry = Player_ID;
  scheduler().Start(TheNext_IE());
}

routines::Task GeneralScr::TheNext_IE() {
  if (OnEndOfTurnBegins) OnEndOfTurnBegins();
  // Step 0: last turn's notices go, the player's input is blocked.
  DestroyAllEvents();
  ui::SetShown(BlockingPanel, true);
  ui::SetShown(MainResources_Gob, false);
  SetInteractable(TheNextButton, false);
  co_await routines::Wait(0.1);

  // Step 1: the player's economy.
  RecheckResources_ForTradeProfit();
  // All regions pay out before any upkeep is charged, so this turn's yields can cover this turn's
  // costs. This holds for computer-run countries too, whose costs come later in the country loop.
  for (int32_t r = 0; r < RegionCount(); ++r) {
    RegionScr* region = Region(r);
    if (!region) continue;
    region->Thenext_ProfitForAI();
    region->Thenext_ProfitForPlayer();
    region->Recheck_EnemyDistance();
  }
  // In a balance run the player's country pays its costs in the country loop, like the others.
  if (PlayedByHand(Player_ID)) {
    RecheckResources_ForCosts();
    RecheckResources_ForCostsOff();
  }

  // The country loop: every living computer-run country in index order.
  for (int32_t i = 0; i < CountryCount(); ++i) {
    // The region count is read when the loop reaches the country, so losses already counted during
    // earlier countries' turns can make it drop out.
    if (PlayedByHand(i) || Countries_Regions[i] < 1) continue;
    TheNext_SelectedCountry = i;
    if (OnActingCountry) OnActingCountry();
    // The Costs_ fields still hold the previous country's figures, so they are computed anew
    // before being charged.
    RecheckResources_ForCosts();
    RecheckResources_ForCostsOff();
    if (MainShield_Color) MainShield_Color->color = Countries_Colors[i];
    if (ui::Image* emblem = MainShield_Ico.Get()) {
      emblem->color = Countries_FlagsColors[i];
      emblem->picture = Countries_Flags[i];
    }
    co_await routines::Wait(0.15);
    co_await TheNext_ComputerTurn();
  }

  // Closing steps.
  for (int32_t r = 0; r < RegionCount(); ++r) {
    RegionScr* region = Region(r);
    if (!region) continue;
    if (ArmyScr* army = region->Army()) {
      army->Arm_MovementCounts = 1;
    } else {
      region->Reg_HasArmy = "NO";
    }
  }
  // The index goes back to the player because the panels recompute upkeep through it; left on the
  // last computer-run country, they would show that country's costs.
  TheNext_SelectedCountry = Player_ID;
  if (OnActingCountry) OnActingCountry();
  if (MainShield_Color) MainShield_Color->color = Countries_Colors[Player_ID];
  if (ui::Image* emblem = MainShield_Ico.Get()) {
    emblem->color = Countries_FlagsColors[Player_ID];
    emblem->picture = Countries_Flags[Player_ID];
  }
  if (MainArmyShield_1) MainArmyShield_1->color = Countries_Colors[Player_ID];
  if (MainArmyShield_2) MainArmyShield_2->color = Countries_FlagsColors[Player_ID];
  ui::SetShown(MainResources_Gob, true);
  RecheckResources_ForLimit();
  DIP_RecheckForDealBlockBreak();

  const bool blocker_shown = DIP_BlockActins && DIP_BlockActins->ShownInHierarchy();
  const char* notice = nullptr;
  // Defeat is tested first and excludes victory. It can come up again after an outcome has been
  // shown if the diplomacy blocker is visible, while victory needs the flag to be still unset.
  if (Countries_Regions[Player_ID] < 1 && (!General_DefeatVictoryShown || blocker_shown)) {
    notice = "GDefeat";
  } else if (!General_DefeatVictoryShown && PlayerHasWon()) {
    notice = "GVictory";
  }
  if (notice) {
    // The comparison goes through std::string because comparing two char pointers would compare
    // addresses, not text.
    PlaySound(notice == std::string("GVictory") ? SoundKind::kVictory : SoundKind::kDefeat);
    if (EventScr* event = CreateEvent(notice)) {
      event->DO_Country = Player_ID;
      event->ManualStart();
    }
  }

  Data_Save();
  ui::SetShown(BlockingPanel, false);
  SetInteractable(TheNextButton, true);
  // TheNext_Act refuses to start while this is true, so a new early exit from the routine would
  // have to clear it as well.
  EndOfTurnRunning = false;
  RefreshResources_Player();
  DIP_RecheckAttitudesForLimit();
  if (OnTurnHandedBack) OnTurnHandedBack();
}

bool GeneralScr::PlayerHasWon() const {
  return CountryHasWon(Scenario_ID, Player_ID, Countries_Regions);
}

// The counts are indexed by country and at least five are needed. An unknown scenario or a country
// outside 0 to 4 has no victory. GoalOf states the same conditions as data, so a change to one
// must be made in the other.
bool CountryHasWon(std::string_view scenario, int32_t k, const std::vector<int32_t>& n) {
  if (n.size() < 5 || k < 0 || k > 4) return false;
  const bool others_gone = n[1] == 0 && n[2] == 0 && n[3] == 0 && n[4] == 0;
  if (scenario == "V") {
    switch (k) {
      case 0:
        // Any one of three pairs of rivals must be gone: with counts 5, 0, 3, 0, 2 the first two
        // pairs fail, but 1 and 3 hold nothing, so country 0 wins.
        return n[0] >= 5 &&
               ((n[1] == 0 && n[2] == 0) || (n[3] == 0 && n[4] == 0) || (n[1] == 0 && n[3] == 0));
      case 1:
        return n[1] >= 7 && n[3] == 0 && n[4] == 0;
      case 2:
        return n[2] >= 5 && n[3] == 0 && n[4] == 0;
      case 3:
        return n[3] >= 7 && n[1] == 0 && n[2] == 0;
      default:
        return n[4] >= 7 && n[1] == 0 && n[2] == 0;
    }
  }
  if (scenario == "F1180") return k == 0 ? n[0] >= 17 && others_gone : n[k] >= 7 && n[0] == 0;
  if (scenario == "R") {
    static constexpr int32_t kNeeded[] = {17, 13, 6, 5, 6};
    // Country 0 must outlast all four others, while each of them needs its own count and country 0
    // gone.
    return k == 0 ? n[0] >= kNeeded[0] && others_gone : n[k] >= kNeeded[k] && n[0] == 0;
  }
  return false;
}

// Gives the region count needed, then the groups of rivals of which one must be gone entirely.
// Countries 3 and 4 share the default case because their conditions in "V" are equal.
VictoryGoal GoalOf(std::string_view scenario, int32_t k) {
  if (k < 0 || k > 4) return {};
  if (scenario == "V") {
    switch (k) {
      case 0:
        return {5, {{1, 2}, {3, 4}, {1, 3}}};
      case 1:
        return {7, {{3, 4}}};
      case 2:
        return {5, {{3, 4}}};
      default:
        return {7, {{1, 2}}};
    }
  }
  if (scenario == "F1180") return k == 0 ? VictoryGoal{17, {{1, 2, 3, 4}}} : VictoryGoal{7, {{0}}};
  if (scenario == "R") {
    static constexpr int32_t kNeeded[] = {17, 13, 6, 5, 6};
    return k == 0 ? VictoryGoal{kNeeded[0], {{1, 2, 3, 4}}} : VictoryGoal{kNeeded[k], {{0}}};
  }
  return {};
}

// Two countries can meet their goals at once, and the watched one then takes precedence. In "V"
// with counts 0, 7, 5, 0, 0 both 1 and 2 have won: watching 2 gives 2, watching 0 gives 1, the
// lowest index. With no winner the result is -1.
int32_t Winner(std::string_view scenario, int32_t watched, const std::vector<int32_t>& regions) {
  if (CountryHasWon(scenario, watched, regions)) return watched;
  for (int32_t k = 0; k < static_cast<int32_t>(regions.size()); ++k) {
    if (CountryHasWon(scenario, k, regions)) return k;
  }
  return -1;
}
