// The record of one army on the map, carried by its token; copied from the army template.
#pragma once

#include <cstdint>
#include <string>

#include "map/panel_links.h"
#include "platform/fields.h"
#include "platform/ui.h"

struct GeneralScr;
struct RegionScr;

// Every link of the record to on-screen objects, declared once (see ML_DECLARE_LINK).
#define ARMY_SCR_LINKS(L, LA)   \
  /* The token. */              \
  L(ui::Image, Arm_Flag)        \
  L(ui::Image, Arm_ShieldColor) \
  L(ui::Image, Arm_Shield_1)    \
  L(ui::Image, Arm_Shield_2)    \
  L(ui::Text, troops_label)     \
  SHARED_PANEL_LINKS(L)         \
  ARMY_PANEL_LINKS(L)

struct ArmyScr : ui::Record<ArmyScr>, platform::Dumpable, platform::IndexedRecord {
  GeneralScr* MainScr = nullptr;
  int32_t Arm_Owner = 0;
  std::string Arm_Players;
  int32_t Player_ID = 0;
  int32_t Arm_Troops = 0;
  int32_t Arm_TroopsLimit = 0;
  int32_t Arm_MovementCounts = 0;
  ui::Ref<RegionScr> InnedRegion;

  ARMY_SCR_LINKS(ML_DECLARE_LINK, ML_DECLARE_LINKS)

  // The army panel, opened by a tap on the token, the jump from its region and the player's hire.
  void TabOn();
  // Redraws the token in the owner's colours and sets Arm_Players.
  void Recheck_Owner();
  // Bounds the troops, refreshes the label and the troop buttons.
  void Recheck_Troops();
  // Removes the army from the map.
  void Army_Destroy();
  // Writes the troop count on the token.
  void ShowTroopsOnToken();
  // Ten troops more from the recruits, ten back to them, and the computer's top-up.
  void Troops_Add();
  void Troops_CallBack();
  void Thenext_HireTroops();
  // Moves the army from its region into an empty one: the token goes to the region's centre, the
  // old region reads as empty (its InnedArmy keeps naming this army) and the new one holds it.
  void RelocateTo(RegionScr& region);
  // Exchanges the regions of two armies; both regions still hold an army.
  void SwapWith(ArmyScr& other);

  void VisitLinks(ui::LinkVisitor& v) override;
  void VisitFields(platform::FieldVisitor& v) override;
  // Armies are known by the region they stand in.
  int32_t RecordIndex() const override;
};
