// Stocks, their bounds, the player's figures, the region recount with the death of countries, and
// the warning line.
#include "core/general_scr.h"
#include "diplomacy/country_scr.h"
#include "frontend/language_scr.h"
#include "map/army_scr.h"
#include "map/region_scr.h"

namespace {
void SetText(const ui::Ref<ui::Text>& label, int32_t value) {
  if (ui::Text* t = label.Get()) t->text = std::to_string(value);
}
}  // namespace

void GeneralScr::RecheckResources_ForLimit() {
  for (int32_t k = 0; k < CountryCount(); ++k) {
    if (Countries_Gold[k] > Limit_of_Gold) Countries_Gold[k] = Limit_of_Gold;
    if (Countries_Food[k] > Limit_of_Food) Countries_Food[k] = Limit_of_Food;
    if (Countries_Recruits[k] > Limit_of_Recruits) {
      if (k == Player_ID) Warn(language->OverRecruits);
      Countries_Recruits[k] = Limit_of_Recruits;
    }
    if (Countries_Gold[k] < 0) Countries_Gold[k] = 0;
    if (Countries_Food[k] < 0) Countries_Food[k] = 0;
    if (Countries_Recruits[k] < 0) Countries_Recruits[k] = 0;
  }
}

void GeneralScr::RefreshResources_Player() {
  const int32_t p = Player_ID;
  if (p < 0 || p >= CountryCount()) return;
  int32_t regions = 0, troops = 0;
  for (int32_t r = 0; r < RegionCount(); ++r) {
    const ui::Image* image = Regions_IMG[r].Get();
    if (image && image->color == Countries_Colors[p]) ++regions;
    const RegionScr* region = Region(r);
    const ArmyScr* army = region ? region->Army() : nullptr;
    if (army && army->Arm_Owner == p) troops += army->Arm_Troops;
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

void GeneralScr::RefreshRegionsCount_ALL() {
  if (!DataLoadedBool) return;
  const int32_t countries = CountryCount();
  std::fill(Countries_Regions.begin(), Countries_Regions.end(), 0);
  for (int32_t r = 0; r < RegionCount(); ++r) {
    const ui::Image* image = Regions_IMG[r].Get();
    if (!image) continue;
    for (int32_t k = 0; k < countries; ++k) {
      if (Countries_Colors[k] == image->color) {
        Countries_Regions[k] += 1;
        break;
      }
    }
  }
  for (int32_t k = 0; k < countries; ++k) {
    if (Countries_Regions[k] == 0 && Countries_Alive[k] != "NO") {
      Countries_Alive[k] = "NO";
      if (CountryScr* dead = Country(k)) dead->ActiveDeading();
    }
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
  if (ui::Text* line = WarmingText.Get()) line->text += text;
  CleanWarming_Act();
}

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
