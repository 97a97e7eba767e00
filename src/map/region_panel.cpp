// The shared region and army panel: which of its buttons a region or an army offers, the jumps
// between a region and the army standing in it, and the return of a region to its rightful owner
// (asked for by the player, or given back by the player).
#include <algorithm>

#include "core/general_scr.h"
#include "core/scenario_data.h"
#include "diplomacy/country_scr.h"
#include "events/event_scr.h"
#include "frontend/language_scr.h"
#include "frontend/text_width.h"
#include "map/army_scr.h"
#include "map/region_scr.h"

namespace {

template <class Record>
void HideAllButtons(Record& r) {
  for (auto* b :
       {&r.CH_Button_Build_1, &r.CH_Button_Build_2, &r.CH_Button_Build_3, &r.CH_Button_HireArmy,
        &r.CH_Button_AskReg, &r.CH_Button_GiveRegBack, &r.CH_Button_AddGarrison,
        &r.CH_Button_CallBackGarrison, &r.CH_Button_MoveArmy, &r.CH_Button_DestroyArmy,
        &r.CH_Button_AddTroops, &r.CH_Button_CallBackTroops, &r.CH_Button_ClosePanel,
        &r.CH_Button_GotoArmy, &r.CH_Button_GotoRegion, &r.CH_Button_GotoNoArmy}) {
    ui::SetShown(*b, false);
  }
}

// Gives a small shield the colours and arms of a country.
void PaintShield(const GeneralScr& g, int32_t c, ui::Image* shield, ui::Image* flag) {
  if (!g.IsCountry(c)) return;
  if (shield) shield->color = g.Countries_Colors[c];
  if (flag) {
    flag->picture = g.Countries_Flags[c];
    flag->color = g.Countries_FlagsColors[c];
  }
}

// The panel's heading names what it shows; a long name shrinks to stay on one line (measured a
// little over the type's own widths, so that hinting never tips it over).
template <class Record>
void Title(Record& r, const std::string& heading, const std::string& under) {
  if (ui::Text* title = r.CH_Panel_Title.Get()) {
    title->text = heading;
    const float ems = std::max(BoldLineEms(heading) * 1.04f, 1.0f);
    title->font_size = std::clamp(title->LocalSize().x / ems, 28.0f, 48.0f);
  }
  if (ui::Text* subtitle = r.CH_Panel_Subtitle.Get()) subtitle->text = under;
}

}  // namespace

std::string RegionScr::DisplayName() const {
  const GeneralScr& g = *MainScr;
  if (!g.scenario || Reg_ID < 0 || Reg_ID >= static_cast<int32_t>(g.scenario->regions.size()))
    return "";
  const ScenarioRegion& data = g.scenario->regions[Reg_ID];
  const bool russian = g.language && g.language->Language == "RU" && !data.name_ru.empty();
  return russian ? data.name_ru : data.name_en;
}

void RegionScr::TabOn() {
  GeneralScr& g = *MainScr;
  const int32_t p = g.Player_ID;
  g.OffAllPoints();
  g.SelectedRegion = this;
  ui::SetShown(CH_Panel, true);
  ui::SetShown(GarrisonSlot, true);
  ui::SetShown(CHB_Panel, false);
  ui::SetShown(TroopsSlot, false);
  ui::SetShown(CH_Panel_NoMoveTxt, false);
  ui::CopyLook(CH_Panel_Flag.Get(), Reg_Flag.Get(), true);
  ui::CopyLook(CH_Panel_ShieldColor.Get(), Reg_ShieldColor.Get(), false);
  PaintShield(g, p, CH_Panel_ASKR_ShieldColor.Get(), CH_Panel_ASKR_Flag.Get());
  PaintShield(g, Reg_TrulyOwner, CH_Panel_GIVER_ShieldColor.Get(), CH_Panel_GIVER_Flag.Get());
  HideAllButtons(*this);
  if (Price_Army_Txt) Price_Army_Txt->text = std::to_string(g.Price_For_Army);
  auto regions = [&g](int32_t c) { return g.IsCountry(c) ? g.Countries_Regions[c] : 0; };
  if (Reg_Owner == p) {
    ui::SetShown(CH_Button_Build_1, true);
    ui::SetShown(CH_Button_Build_2, true);
    ui::SetShown(CH_Button_Build_3, Reg_Build_Count == 3);
    ui::SetShown(CH_Button_HireArmy, Reg_HasArmy != "YES");
    // The player keeps at least one region, and the rightful owner is still alive.
    ui::SetShown(CH_Button_GiveRegBack,
                 Reg_TrulyOwner != p && regions(Reg_Owner) > 1 && regions(Reg_TrulyOwner) > 0);
    ui::SetShown(CH_Button_AddGarrison, true);
  } else if (Reg_TrulyOwner == p) {
    // The player still holds land, and the holder would keep at least one region.
    ui::SetShown(CH_Button_AskReg, regions(Reg_TrulyOwner) > 0 && regions(Reg_Owner) > 1);
  }
  ui::SetShown(CH_Button_ClosePanel, true);
  ui::SetShown(Reg_HasArmy == "YES" ? CH_Button_GotoArmy : CH_Button_GotoNoArmy, true);
  Title(*this, DisplayName(), g.CountryName(Reg_Owner));
  Recheck_Buildings();
  NameSlots();
  Recheck_Garrison();
}

void RegionScr::NameSlots() {
  const LanguageScr& t = *MainScr->language;
  const struct {
    ui::Ref<ui::Button>* button;
    const std::string* slot;
    const std::string* empty;
  } slots[] = {{&CH_Button_Build_1, &Reg_Build_1, &t.Build_1},
               {&CH_Button_Build_2, &Reg_Build_2, &t.Build_2},
               {&CH_Button_Build_3, &Reg_Build_3, &t.Build_3}};
  for (const auto& slot : slots) {
    ui::Button* b = slot.button->Get();
    ui::Text* caption = b ? b->FindText() : nullptr;
    if (!caption) continue;
    caption->text = *slot.slot == "Bake"   ? t.Bakery
                    : *slot.slot == "Mine" ? t.GoldMine
                    : *slot.slot == "Camp" ? t.Camp
                                           : *slot.empty;
  }
}

void ArmyScr::TabOn() {
  GeneralScr& g = *MainScr;
  RegionScr* region = InnedRegion.Get();
  g.OffAllPoints();
  g.SelectedRegion = region;
  g.SelectedArmy = this;
  ui::SetShown(CH_Panel, true);
  ui::SetShown(TroopsSlot, true);
  ui::SetShown(CHB_Panel, false);
  ui::SetShown(GarrisonSlot, false);
  ui::CopyLook(CH_Panel_Flag.Get(), Arm_Flag.Get(), true);
  ui::CopyLook(CH_Panel_ShieldColor.Get(), Arm_ShieldColor.Get(), false);
  HideAllButtons(*this);
  ui::SetShown(CH_Panel_NoMoveTxt, false);
  if (Arm_Owner == g.Player_ID) {
    ui::SetShown(CH_Button_MoveArmy, Arm_MovementCounts > 0);
    // Where Move would be missing without a word, the panel says why.
    ui::SetShown(CH_Panel_NoMoveTxt, Arm_MovementCounts <= 0);
    ui::SetShown(CH_Button_DestroyArmy, true);
    // Troops are handed over only on the army's own land, an ally's, or where it has passage.
    bool troops = true;
    if (region && region->Reg_Owner != Arm_Owner && g.IsCountry(region->Reg_Owner)) {
      const CountryScr* holder = g.Country(region->Reg_Owner);
      const bool allied = holder && holder->Allied(Arm_Owner);
      troops = allied || g.Countries_ArmyPass[region->Reg_Owner] == "YES";
    }
    ui::SetShown(CH_Button_AddTroops, troops);
    ui::SetShown(CH_Button_CallBackTroops, troops);
  }
  ui::SetShown(CH_Button_ClosePanel, true);
  ui::SetShown(CH_Button_GotoRegion, true);
  Title(*this, g.CountryName(Arm_Owner), region ? region->DisplayName() : "");
  Recheck_Troops();
}

void GeneralScr::CH_GotoArmy() {
  RegionScr* region = SelectedRegion.Get();
  if (ArmyScr* army = region ? region->Army() : nullptr) army->TabOn();
}

void GeneralScr::CH_GotoRegion() {
  ArmyScr* army = SelectedArmy.Get();
  if (RegionScr* region = army ? army->InnedRegion.Get() : nullptr) region->TabOn();
}

void GeneralScr::CH_ClosePanel() {
  RegionScr* region = PanelHolder();
  if (!region) return;
  ui::SetShown(region->CH_Panel, false);
  ui::SetShown(region->CHB_Panel, false);
}

void RegionScr::Region_Ask() {
  GeneralScr& g = *MainScr;
  CountryScr* holder = g.Country(Reg_Owner);
  if (!holder) return;
  holder->D_Offer_A_Country = Reg_TrulyOwner;
  holder->D_Offer_P_Region = this;
  holder->D_OfferType = "AskRegion";
  holder->D_OffersDecition();
}

// The change of hands of a region returned to its rightful owner: without garrison, keeping its
// buildings and any army standing in it.
void RegionScr::ReturnToRightfulOwner() {
  Reg_Owner = Reg_TrulyOwner;
  Recheck_Owner();
  Reg_Garrison = 0;
  Recheck_Garrison();
  // The region panel the player pressed on shows the region as it now stands, not its old
  // owner's buttons.
  const bool panel_on_this = MainScr->SelectedRegion.Get() == this && CH_Panel &&
                             CH_Panel->ShownInHierarchy() && GarrisonSlot && GarrisonSlot->shown();
  if (panel_on_this) TabOn();
}

void RegionScr::Region_Ask_Accepted() {
  EventScr* event = MainScr->CreateEvent("regaskedaccepted");
  if (event) event->DO_Country = Reg_Owner;
  ReturnToRightfulOwner();
  if (!event) return;
  event->ManualStart();
  event->TabOn();
}

void RegionScr::Region_Ask_Rejected() {
  EventScr* event = MainScr->CreateEvent("regaskedrejected");
  if (!event) return;
  event->DO_Country = Reg_Owner;
  event->ManualStart();
  event->TabOn();
}

void RegionScr::Region_Give() {
  GeneralScr& g = *MainScr;
  if (!g.IsCountry(Reg_Owner) || !g.IsCountry(Reg_TrulyOwner)) return;
  g.Countries_Recruits[Reg_Owner] += Reg_Garrison;
  g.RecheckResources_ForLimit();
  EventScr* event = g.CreateEvent("reggivenaccepted");
  ReturnToRightfulOwner();
  if (event) {
    event->DO_Country = Reg_TrulyOwner;
    event->ManualStart();
    event->TabOn();
  }
  if (CountryScr* receiver = g.Country(Reg_TrulyOwner)) {
    receiver->D_Offer_A_Country = g.TheNext_SelectedCountry;
    receiver->D_OfferType = "AcceptRegion";
    receiver->D_OffersDecition();
  }
}

void GeneralScr::CH_Region_Ask() {
  if (RegionScr* region = SelectedRegion.Get()) region->Region_Ask();
}

void GeneralScr::CH_Region_Give() {
  if (RegionScr* region = SelectedRegion.Get()) region->Region_Give();
}
