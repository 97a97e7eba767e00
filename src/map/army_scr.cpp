/*
 * Keeps an army's token and panel in step with its record, and takes the army off the map. Code
 * that changes Arm_Owner or Arm_Troops calls the matching recheck afterwards, which redraws what
 * depends on it and refreshes the player's resources if the army is the player's. The visitors at
 * the end hand the record's links and fields to outside code by name.
 */
#include "map/army_scr.h"

#include "core/general_scr.h"
#include "frontend/language_scr.h"
#include "map/region_scr.h"

// An owner outside the country list leaves the old colours standing, but Arm_Players is still set.
void ArmyScr::Recheck_Owner() {
  GeneralScr& g = *MainScr;
  if (Arm_Owner >= 0 && Arm_Owner < g.CountryCount()) {
    if (ui::Image* flag = Arm_Flag.Get()) {
      flag->color = g.Countries_FlagsColors[Arm_Owner];
      flag->picture = g.Countries_Flags[Arm_Owner];
    }
    if (Arm_ShieldColor) Arm_ShieldColor->color = g.Countries_Colors[Arm_Owner];
    if (Arm_Shield_1) Arm_Shield_1->color = g.Countries_Colors[Arm_Owner];
    if (Arm_Shield_2) Arm_Shield_2->color = g.Countries_FlagsColors[Arm_Owner];
  }
  if (Arm_Owner == Player_ID) {
    Arm_Players = "YES";
    g.RefreshResources_Player();
  } else {
    Arm_Players = "NO";
  }
}

void ArmyScr::Recheck_Troops() {
  if (Arm_Troops > Arm_TroopsLimit) {
    Arm_Troops = Arm_TroopsLimit;
  } else if (Arm_Troops < 0) {
    Arm_Troops = 0;
  }
  ShowTroopsOnToken();
  // A step that cannot be taken stays in its place, greyed, and the line says why: the army is
  // full, or down to the hundred troops it keeps.
  constexpr int32_t kKept = 100;
  // Both can hold when the limit is 100 or less; the line then says full and both buttons are
  // greyed.
  const bool full = Arm_Troops >= Arm_TroopsLimit, least = Arm_Troops <= kKept;
  const LanguageScr& t = *MainScr->language;
  if (CH_Panel_TroopsTxt) {
    CH_Panel_TroopsTxt->text = t.TroopsTxt + std::to_string(Arm_Troops) + "/" +
                               std::to_string(Arm_TroopsLimit) +
                               (full    ? t.LIM_Full
                                : least ? t.LIM_Least
                                        : "");
  }
  for (const auto& [link, can] :
       {std::pair{&CH_Button_AddTroops, !full}, std::pair{&CH_Button_CallBackTroops, !least}}) {
    ui::Button* b = link->Get();
    if (!b) continue;
    b->SetShown(true);
    b->interactable = can;
  }
  ui::Button* add = CH_Button_AddTroops.Get();
  ui::Button* back = CH_Button_CallBackTroops.Get();
  if (Arm_Owner == Player_ID) {
    MainScr->RefreshResources_Player();
    return;
  }
  // Has to follow the loop above, which shows both buttons whoever owns the army.
  if (add) add->SetShown(false);
  if (back) back->SetShown(false);
}

void ArmyScr::ShowTroopsOnToken() {
  if (troops_label) troops_label->text = std::to_string(Arm_Troops);
}

// The country's count and the region's flag are settled first, while the record still exists.
// Callers that need the owner or troops copy them beforehand, as Friendly_RunAway does. The
// region's InnedArmy is not cleared here.
void ArmyScr::Army_Destroy() {
  GeneralScr& g = *MainScr;
  if (Arm_Owner >= 0 && Arm_Owner < g.CountryCount()) g.Countries_Armies[Arm_Owner] -= 1;
  if (RegionScr* region = InnedRegion.Get()) region->Reg_HasArmy = "NO";
  // Destroying the token destroys this record: nothing may touch `this` afterwards.
  g.scene().Destroy(owner());
}

// Changes whenever RelocateTo or SwapWith moves the army; -1 means it stands in no region.
int32_t ArmyScr::RecordIndex() const {
  const RegionScr* region = InnedRegion.Get();
  return region ? region->Reg_ID : -1;
}

// InnedRegion is declared outside ARMY_SCR_LINKS, so it is named by hand; links added to that list
// are visited without a change here.
void ArmyScr::VisitLinks(ui::LinkVisitor& v) {
  v("InnedRegion", InnedRegion);
  ARMY_SCR_LINKS(ML_VISIT_LINK, ML_VISIT_LINK)
}

void ArmyScr::VisitFields(platform::FieldVisitor& v) {
  v.Field("Arm_Owner", Arm_Owner);
  v.Field("Arm_Players", Arm_Players);
  v.Field("Player_ID", Player_ID);
  v.Field("Arm_Troops", Arm_Troops);
  v.Field("Arm_TroopsLimit", Arm_TroopsLimit);
  v.Field("Arm_MovementCounts", Arm_MovementCounts);
  v.Link("InnedRegion", InnedRegion);
}
