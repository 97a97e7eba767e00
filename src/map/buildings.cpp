// Buildings and the garrison of a region, as the player builds, demolishes and strengthens them
// from the region panel; the world state forwards the panel's buttons to the selected region.
#include <string>

#include "core/general_scr.h"
#include "frontend/language_scr.h"
#include "map/region_scr.h"

namespace {

// One press moves ten soldiers. Garrison_Add charges recruits and gold for them, while
// Garrison_CallBack uses the same step but gives no gold back.
constexpr int32_t kGarrisonStep = 10;
constexpr int32_t kGarrisonGold = 5;

// The slot field of 1, 2 or 3; null for anything else.
std::string* Slot(RegionScr& r, int32_t slot) {
  // Hands out the address of the field itself, so callers read and overwrite the slot in place;
  // they must test for null first.
  switch (slot) {
    case 1:
      return &r.Reg_Build_1;
    case 2:
      return &r.Reg_Build_2;
    case 3:
      return &r.Reg_Build_3;
    default:
      return nullptr;
  }
}

// Tests for the three known buildings rather than for "Null", so an unrecognised value also counts
// as a free slot.
bool Occupied(const std::string& slot) {
  return slot == "Mine" || slot == "Bake" || slot == "Camp";
}

}  // namespace

void RegionScr::TabOnBuild() {
  GeneralScr& g = *MainScr;
  // A second tap on the same slot button closes the sub-panel again.
  if (ui::Object* panel = CHB_Panel.Get()) panel->SetShown(!panel->shown());
  if (Price_Bakery_Txt) Price_Bakery_Txt->text = std::to_string(g.Price_For_Bakery);
  if (Price_Mine_Txt) Price_Mine_Txt->text = std::to_string(g.Price_For_Mine);
  if (Price_Camp_Txt) Price_Camp_Txt->text = std::to_string(g.Price_For_Camp);
  const ui::Ref<ui::Button>* choices[] = {&CHB_Button_Build_Bakery, &CHB_Button_Build_Mine,
                                          &CHB_Button_Build_Camp, &CHB_Button_Back};
  // Everything is hidden first because the buttons keep their state from the last slot shown. A
  // free slot then gets the building choices and Back, an occupied one Destroy and Back2.
  for (const auto* b : choices) ui::SetShown(*b, false);
  ui::SetShown(CHB_Button_Destroy, false);
  ui::SetShown(CHB_Button_Back2, false);
  const std::string* slot = Slot(*this, SelectedBuild);
  if (slot && !Occupied(*slot)) {
    for (const auto* b : choices) ui::SetShown(*b, true);
  }
  bool any_choice = false;
  // The test reads the buttons back instead of the slot, so an empty link counts as not shown.
  for (const auto* b : choices) any_choice = any_choice || (b->Get() && b->Get()->shown());
  if (!any_choice) {
    ui::SetShown(CHB_Button_Destroy, true);
    ui::SetShown(CHB_Button_Back2, true);
  }
}

void RegionScr::Build(const char* building, int32_t price) {
  GeneralScr& g = *MainScr;
  std::string* slot = Slot(*this, SelectedBuild);
  // The owner indexes the gold table, so a region held by no country must stop here.
  if (slot && MainScr->IsCountry(Reg_Owner)) {
    int32_t& gold = g.Countries_Gold[Reg_Owner];
    // Having exactly the price is enough: 50 gold against a price of 50 builds and leaves 0. A
    // refusal leaves the sub-panel open.
    if (gold < price) {
      if (Reg_Players == "YES") g.Warn(g.language->NoGold);
    } else {
      *slot = building;
      ui::SetShown(CHB_Panel, false);
      gold -= price;
      if (Reg_Players == "YES") g.PlaySound(SoundKind::kBuild);
    }
  }
  // Redraws the slot icons from the strings, so it has to follow the assignment; NameSlots changes
  // only the captions.
  Recheck_Buildings();
  // The region panel stays open over this region: its slot takes the building's name at once.
  if (g.SelectedRegion.Get() == this) NameSlots();
}

void RegionScr::Build_Bakery() {
  Build("Bake", MainScr->Price_For_Bakery);
}
void RegionScr::Build_Mine() {
  Build("Mine", MainScr->Price_For_Mine);
}
void RegionScr::Build_Camp() {
  Build("Camp", MainScr->Price_For_Camp);
}

void RegionScr::Build_Destroy() {
  // Demolishing returns no gold, and an invalid slot number leaves all three fields untouched.
  if (std::string* slot = Slot(*this, SelectedBuild)) {
    *slot = "Null";
    ui::SetShown(CHB_Panel, false);
  }
  Recheck_Buildings();
  if (MainScr->SelectedRegion.Get() == this) NameSlots();
}

// Changes only the strings. Icons and captions stay as they were until Recheck_Buildings and
// NameSlots run.
void RegionScr::Build_DestroyAll() {
  Reg_Build_1 = "Null";
  Reg_Build_2 = "Null";
  Reg_Build_3 = "Null";
}

void RegionScr::Garrison_Add() {
  GeneralScr& g = *MainScr;
  if (!MainScr->IsCountry(Reg_Owner)) return;
  int32_t& recruits = g.Countries_Recruits[Reg_Owner];
  int32_t& gold = g.Countries_Gold[Reg_Owner];
  // Both costs must be covered before anything is taken. With a garrison of 95 and a limit of 100,
  // the sum reaches 105 and is cut to 100, yet 10 recruits and 5 gold are gone.
  if (recruits >= kGarrisonStep && gold >= kGarrisonGold) {
    // Soldiers above the limit are cut off by the recheck; what they cost is spent all the same.
    Reg_Garrison += kGarrisonStep;
    recruits -= kGarrisonStep;
    gold -= kGarrisonGold;
    Recheck_Garrison();
  } else if (Reg_Owner == g.Player_ID) {
    // Recruits are checked first, so a player short of both is told about recruits.
    g.Warn(recruits < kGarrisonStep ? g.language->NoRecruits : g.language->NoGold);
  }
}

void RegionScr::Garrison_CallBack() {
  GeneralScr& g = *MainScr;
  if (!MainScr->IsCountry(Reg_Owner)) return;
  Reg_Garrison -= kGarrisonStep;
  Recheck_Garrison();
  g.Countries_Recruits[Reg_Owner] += kGarrisonStep;
  g.RecheckResources_ForLimit();
}

void GeneralScr::TabOnBuild(int32_t slot) {
  RegionScr* region = SelectedRegion.Get();
  if (!region) return;
  // The slot must be stored before the panel opens: RegionScr::TabOnBuild reads it to choose the
  // buttons, and Build and Build_Destroy read it again later, as their buttons carry no slot
  // number.
  region->SelectedBuild = slot;
  region->TabOnBuild();
}

void GeneralScr::TabOnBuild_1() {
  TabOnBuild(1);
}
void GeneralScr::TabOnBuild_2() {
  TabOnBuild(2);
}
void GeneralScr::TabOnBuild_3() {
  TabOnBuild(3);
}

void GeneralScr::Build_Bakery() {
  if (RegionScr* region = SelectedRegion.Get()) region->Build_Bakery();
}
void GeneralScr::Build_Mine() {
  if (RegionScr* region = SelectedRegion.Get()) region->Build_Mine();
}
void GeneralScr::Build_Camp() {
  if (RegionScr* region = SelectedRegion.Get()) region->Build_Camp();
}
void GeneralScr::Build_Destroy() {
  if (RegionScr* region = SelectedRegion.Get()) region->Build_Destroy();
}
void GeneralScr::Garrison_Add() {
  if (RegionScr* region = SelectedRegion.Get()) region->Garrison_Add();
}
void GeneralScr::Garrison_CallBack() {
  if (RegionScr* region = SelectedRegion.Get()) region->Garrison_CallBack();
}

void GeneralScr::CHB_Back() {
  // Hides the sub-panel alone; unlike CH_ClosePanel, it leaves the region panel open.
  if (RegionScr* region = PanelHolder()) ui::SetShown(region->CHB_Panel, false);
}
