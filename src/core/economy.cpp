// Stocks, their bounds, the player's figures, the region recount with the death of countries, and
// the warning line.
#include <algorithm>

#include "core/general_scr.h"
#include "core/quantity.h"
#include "diplomacy/country_scr.h"
#include "events/event_scr.h"
#include "frontend/language_scr.h"
#include "map/army_scr.h"
#include "map/region_scr.h"

namespace {
void SetText(const ui::Ref<ui::Text>& label, int32_t value) {
  if (ui::Text* t = label.Get()) t->text = std::to_string(value);
}
}  // namespace

// Holds each country's stocks between 0 and the limit. Code that subtracts can therefore do so
// unchecked and call this afterwards: 30 recruits less 50 gives -20, which becomes 0 here.
void GeneralScr::RecheckResources_ForLimit() {
  for (int32_t k = 0; k < CountryCount(); ++k) {
    if (Countries_Gold[k] > Limit_of_Gold) Countries_Gold[k] = Limit_of_Gold;
    if (Countries_Food[k] > Limit_of_Food) Countries_Food[k] = Limit_of_Food;
    if (Countries_Recruits[k] > Limit_of_Recruits) {
      // The player alone is told, and for recruits alone; gold and food over the limit are cut
      // without a message.
      if (k == Player_ID) Warn(language->OverRecruits);
      Countries_Recruits[k] = Limit_of_Recruits;
    }
    if (Countries_Gold[k] < 0) Countries_Gold[k] = 0;
    if (Countries_Food[k] < 0) Countries_Food[k] = 0;
    if (Countries_Recruits[k] < 0) Countries_Recruits[k] = 0;
  }
}

// Regions are counted by the colour of their image but troops by the army's owner, so a player's
// army standing on foreign ground still counts. Countries_Armies is not recounted, just shown as
// it stands.
void GeneralScr::RefreshResources_Player() {
  const int32_t p = Player_ID;
  if (p < 0 || p >= CountryCount()) return;
  int32_t regions = 0, troops = 0;
  for (int32_t r = 0; r < RegionCount(); ++r) {
    const ui::Image* image = Regions_IMG[r].Get();
    if (image && image->color == Countries_Colors[p]) ++regions;
    const RegionScr* region = Region(r);
    const ArmyScr* army = region ? region->Army() : nullptr;
    if (army && army->Arm_Owner == p) AddCapped(troops, army->Arm_Troops);
  }
  Countries_Regions[p] = regions;
  Countries_Troops[p] = troops;
  SetText(CTR_Gold, Countries_Gold[p]);
  SetText(CTR_Food, Countries_Food[p]);
  SetText(CTR_Armies, Countries_Armies[p]);
  SetText(CTR_Regions, Countries_Regions[p]);
  SetText(CTR_Troops, Countries_Troops[p]);
  SetText(CTR_Recruits, Countries_Recruits[p]);
  SetText(MainArmyText, Countries_Armies[p]);
  SetText(MainGoldText, Countries_Gold[p]);
}

// A country found without a region is marked dead here, so the recount must not run before the
// game's data is loaded.
void GeneralScr::RefreshRegionsCount_ALL() {
  if (!DataLoadedBool) return;
  const int32_t countries = CountryCount();
  std::fill(Countries_Regions.begin(), Countries_Regions.end(), 0);
  for (int32_t r = 0; r < RegionCount(); ++r) {
    const ui::Image* image = Regions_IMG[r].Get();
    if (!image) continue;
    // A region goes to the first country of its colour, so two countries sharing a colour would
    // have their regions counted for the lower index.
    for (int32_t k = 0; k < countries; ++k) {
      if (Countries_Colors[k] == image->color) {
        Countries_Regions[k] += 1;
        break;
      }
    }
  }
  for (int32_t k = 0; k < countries; ++k) {
    // The flag turns to "NO" in the same step, so later recounts do not run ActiveDeading again
    // for a country already dead.
    if (Countries_Regions[k] == 0 && Countries_Alive[k] != "NO") {
      Countries_Alive[k] = "NO";
      if (CountryScr* dead = Country(k)) dead->ActiveDeading();
    }
    // This stands apart from the test above, so armies still counted for a country that died
    // earlier are removed too.
    if (Countries_Regions[k] == 0 && Countries_Armies[k] > 0) {
      for (int32_t r = 0; r < RegionCount(); ++r) {
        RegionScr* region = Region(r);
        ArmyScr* army = region ? region->Army() : nullptr;
        if (army && army->Arm_Owner == k) army->Army_Destroy();
      }
    }
  }
}

void GeneralScr::Warn(const std::string& text) {
  PlaySound(SoundKind::kWarning);
  // One message, the newest: refusals pressed one after another never pile up over the map.
  if (ui::Text* line = WarmingText.Get()) line->text = text;
  CleanWarming_Act();
}

// One timer runs at a time, and a newer message does not restart it: a text shown 3 seconds after
// the first is cleared about half a second later.
void GeneralScr::CleanWarming_Act() {
  if (TextClearingStarted) return;
  scheduler().Start(ClearWarningLine());
}

routines::Task GeneralScr::ClearWarningLine() {
  TextClearingStarted = true;
  co_await routines::Wait(3.5);
  if (ui::Text* line = WarmingText.Get()) line->text = " ";
  TextClearingStarted = false;
}

// Pays the player for each trading partner by the partner's size: at 5 gold a region, a partner
// with 6 regions brings 30. One factor is widened first so that the product is computed in 64
// bits.
void GeneralScr::RecheckResources_ForTradeProfit() {
  const int32_t p = Player_ID;
  for (int32_t i = 0; i < CountryCount(); ++i) {
    if (Countries_Regions[i] <= 0) continue;
    const CountryScr* c = Country(i);
    if (c && c->Trading(p)) {
      AddCapped(Countries_Gold[p], int64_t{Profit_For_Tradeing_Gold} * Countries_Regions[i]);
      AddCapped(Countries_Food[p], int64_t{Profit_For_Tradeing_Food} * Countries_Regions[i]);
    }
  }
}

void RegionScr::Thenext_ProfitForAI() {
  GeneralScr& g = *MainScr;
  if (g.PlayedByHand(Reg_Owner) || Reg_Owner < 0 || Reg_Owner >= g.CountryCount()) return;
  const int32_t o = Reg_Owner;
  // A computer-run country earns its regions' yields whether or not anything is built.
  AddCapped(g.Countries_Food[o], Profit_From_Bake);
  AddCapped(g.Countries_Gold[o], Profit_From_Mine);
  // The camp yield comes in two halves, the second for a region with exactly three buildings. Each
  // half is rounded down by itself, so a yield of 25 gives 12, or 24 with both.
  AddCapped(g.Countries_Recruits[o], Profit_From_Camp / 2);
  if (Reg_Build_Count == 3) AddCapped(g.Countries_Recruits[o], Profit_From_Camp / 2);
}

// The PlayedByHand tests here and in Thenext_ProfitForAI are opposites, so a region is paid by one
// of the two and both can be called on it. A kind is stopped by "YES" alone; another value lets it
// work.
void RegionScr::Thenext_ProfitForPlayer() {
  GeneralScr& g = *MainScr;
  for (const std::string* slot : {&Reg_Build_1, &Reg_Build_2, &Reg_Build_3}) {
    if (!g.PlayedByHand(Reg_Owner)) return;
    const int32_t p = Player_ID;
    if (*slot == "Bake" && g.Stop_Bake != "YES") AddCapped(g.Countries_Food[p], Profit_From_Bake);
    if (*slot == "Mine" && g.Stop_Mine != "YES") AddCapped(g.Countries_Gold[p], Profit_From_Mine);
    if (*slot == "Camp" && g.Stop_Camp != "YES")
      AddCapped(g.Countries_Recruits[p], Profit_From_Camp);
  }
}

// Works on TheNext_SelectedCountry and leaves the result in the shared Costs_ fields. Division
// rounds down: 100 troops cost 25 gold and 7 food, 100 recruits 12 gold and 3 food.
void GeneralScr::RecheckResources_ForCosts() {
  const int32_t c = TheNext_SelectedCountry;
  if (c < 0 || c >= CountryCount()) return;
  const int32_t troops = Countries_Troops[c];
  const int32_t recruits = Countries_Recruits[c];
  Costs_gold_for_troops = troops >= 1 ? troops / 4 : 0;
  Costs_food_for_troops = troops >= 1 ? troops / 14 : 0;
  Costs_gold_for_recruits = recruits >= 1 ? recruits / 8 : 0;
  Costs_food_for_recruits = recruits >= 1 ? recruits / 28 : 0;
  if (c == Player_ID) {
    SetText(Costs_gold_for_troopsTxt, Costs_gold_for_troops);
    SetText(Costs_food_for_troopsTxt, Costs_food_for_troops);
    SetText(Costs_gold_for_recruitsTxt, Costs_gold_for_recruits);
    SetText(Costs_food_for_recruitsTxt, Costs_food_for_recruits);
  }
}

void GeneralScr::Notice(const std::string& kind) {
  if (EventScr* event = CreateEvent(kind)) event->ManualStart();
}

// Charges what RecheckResources_ForCosts last computed, so that must have run just before for the
// same country. The four costs are tried in turn against what is left: with 20 gold, 100 troops
// and 100 recruits, the troops' 25 goes unpaid, then the recruits' 12 is paid and 8 remains.
void GeneralScr::RecheckResources_ForCostsOff() {
  const int32_t c = TheNext_SelectedCountry;
  if (c < 0 || c >= CountryCount()) return;
  const bool player = c == Player_ID;
  const int32_t troops = Countries_Troops[c];
  const int32_t recruits = Countries_Recruits[c];
  int32_t troop_loss = 0;
  int32_t recruit_loss = 0;
  // An unpaid cost is not paid at all; losses drawn at random take its place.
  if (Countries_Gold[c] < Costs_gold_for_troops) {
    troop_loss = random().Range(troops / 10, troops / 6);
    if (player) Notice("nogoldforarmy");
  } else {
    Countries_Gold[c] -= Costs_gold_for_troops;
    troop_loss = 0;
  }
  if (Countries_Food[c] < Costs_food_for_troops) {
    // This replaces a loss drawn for missing gold and does not add to it, so a country short of
    // both suffers one draw.
    troop_loss = random().Range(troops / 10, troops / 6);
    if (player) Notice("nofoodforarmy");
  } else {
    Countries_Food[c] -= Costs_food_for_troops;
  }
  if (Countries_Gold[c] < Costs_gold_for_recruits) {
    recruit_loss = random().Range(recruits / 10, recruits / 6);
    if (player) Notice("nogoldforrecruits");
  } else {
    Countries_Gold[c] -= Costs_gold_for_recruits;
    recruit_loss = 0;
  }
  if (Countries_Food[c] < Costs_food_for_recruits) {
    recruit_loss = random().Range(recruits / 10, recruits / 6);
    if (player) Notice("nofoodforrecruits");
  } else {
    Countries_Food[c] -= Costs_food_for_recruits;
  }
  if (troop_loss > 0 && troops > 0) {
    // Armies bear the loss in region order until it is used up: a loss of 16 over armies of 10 and
    // 30 leaves 0 and 24.
    for (int32_t r = 0; r < RegionCount(); ++r) {
      RegionScr* region = Region(r);
      ArmyScr* army = region ? region->Army() : nullptr;
      if (!army || army->Arm_Owner != c || troop_loss <= 0 || army->Arm_Troops < 1) continue;
      const int32_t taken = std::min(troop_loss, army->Arm_Troops);
      army->Arm_Troops -= taken;
      troop_loss -= taken;
      army->Recheck_Troops();
    }
  }
  Countries_Recruits[c] -= recruit_loss;
  RecheckResources_ForLimit();
}
