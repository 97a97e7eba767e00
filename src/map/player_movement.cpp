// The player's army on the move: one marker on each neighbour of its region, chosen by the
// player's relations with the neighbour's owner and army; the tap on a marker moves, swaps, opens
// the pre-attack panel, or opens the warning before entering neutral land.
#include "core/general_scr.h"
#include "diplomacy/country_scr.h"
#include "frontend/language_scr.h"
#include "map/army_scr.h"
#include "map/region_scr.h"

namespace {

// The player's relations with one country, as the markers read them.
struct Relations {
  // Held by reference, so a Relations value is meant to live only within the call that makes it.
  const GeneralScr& g;
  int32_t p;
  // The IsCountry test comes first because x indexes the array; an owner such as -1 simply gives
  // false.
  bool Passable(int32_t x) const { return g.IsCountry(x) && g.Countries_ArmyPass[x] == "YES"; }
  // The question is put to the other country's record about the player. A country without a record
  // is neither allied nor at war.
  bool Allied(int32_t x) const {
    const CountryScr* c = g.Country(x);
    return c && c->Allied(p);
  }
  bool AtWar(int32_t x) const {
    const CountryScr* c = g.Country(x);
    return c && c->AtWar(p);
  }
};

// Pure green is how a tap is remembered between TabOnMe and the scan of the neighbours; an
// unlinked marker counts as not tapped.
bool PureGreen(const ui::Ref<ui::Button>& marker) {
  const ui::Button* b = marker.Get();
  return b && b->color == ui::kPureGreen;
}

}  // namespace

// The first matching test wins, so their order is part of the rules: free friendly ground, then
// swaps, then war, then the neutral cases. Moving a test can change the marker of a neighbour that
// fits several.
RegionScr::MarkerKind RegionScr::MarkerFor(const RegionScr& n, const ArmyScr& mover) const {
  const GeneralScr& g = *MainScr;
  const Relations rel{g, g.Player_ID};
  const int32_t p = g.Player_ID;
  const int32_t x = n.Reg_Owner;
  const ArmyScr* other = n.Reg_HasArmy == "YES" ? n.Army() : nullptr;
  const bool has_army = n.Reg_HasArmy == "YES";
  const int32_t y = other ? other->Arm_Owner : -1;
  // Owned by the mover's country, as the map's tint tells it.
  const ui::Image* land = n.Image();
  const ui::Image* banner = mover.Arm_ShieldColor.Get();
  const bool movers_land = land && banner && land->color == banner->color;
  if (!has_army && (movers_land || rel.Passable(x) || rel.Allied(x))) return MarkerKind::kMoveAlly;
  // A swap needs the player's own army there, or an army with right of passage standing on
  // passable land or on the player's land. An alliance alone is not enough.
  if (has_army && (y == p || (rel.Passable(x) && rel.Passable(y)) || (rel.Passable(y) && x == p))) {
    return MarkerKind::kSwapAlly;
  }
  // War with the land's owner is enough, with or without an army there. Otherwise it takes an
  // enemy army standing on passable land or on the player's own.
  if (rel.AtWar(x) || (has_army && rel.Passable(x) && rel.AtWar(y)) ||
      (has_army && x == p && rel.AtWar(y))) {
    return MarkerKind::kAttackEnemy;
  }
  // War with the owner was caught above, so what remains is land with no army and no agreement.
  if (x != p && !has_army && !rel.Passable(x) && !rel.Allied(x)) return MarkerKind::kMoveNeutral;
  if (has_army && y != p && !rel.Passable(y) && !rel.Allied(y) &&
      (rel.Passable(x) || rel.Allied(x) || x == p)) {
    return MarkerKind::kAttackNeutral;
  }
  // Reached, for example, by neutral land guarded by its own neutral army: it is not empty, and
  // its owner gives no passage. Such a neighbour gets no marker.
  return MarkerKind::kNone;
}

void RegionScr::OffAllPoints() {
  ui::SetShown(Reg_ShieldMain, true);
  struct {
    ui::Ref<ui::Button>& marker;
    const ui::Color& tint;
  } resting[] = {{My_Move_Ally, MyGreen},
                 {My_Move_Neutral, MyBlue},
                 {My_Attack_Enemy, MyRed},
                 {My_Attack_Neutral, MyBlue},
                 {My_Swap_Ally, MyBlue}};
  for (auto& r : resting) {
    if (ui::Button* b = r.marker.Get()) {
      b->SetShown(false);
      // Restoring the tint also erases the tap. A marker left pure green would be taken as chosen
      // the next time the neighbours are scanned.
      b->color = r.tint;
    }
  }
}

void RegionScr::Army_Move_OnPoints() {
  // Clears every region first, since the army may have moved and old markers may lie on regions
  // that are no longer neighbours.
  MainScr->OffAllPoints();
  const ArmyScr* army = Reg_HasArmy == "YES" ? Army() : nullptr;
  if (!army) return;
  for (size_t i = 0; i < Neighbors_IMG.size(); ++i) {
    RegionScr* n = Neighbour(i);
    if (!n) continue;
    ui::Ref<ui::Button>* marker = nullptr;
    switch (MarkerFor(*n, *army)) {
      case MarkerKind::kMoveAlly:
        marker = &n->My_Move_Ally;
        break;
      case MarkerKind::kSwapAlly:
        marker = &n->My_Swap_Ally;
        break;
      case MarkerKind::kAttackEnemy:
        marker = &n->My_Attack_Enemy;
        break;
      case MarkerKind::kMoveNeutral:
        marker = &n->My_Move_Neutral;
        break;
      case MarkerKind::kAttackNeutral:
        marker = &n->My_Attack_Neutral;
        break;
      case MarkerKind::kNone:
        break;
    }
    if (!marker) continue;
    // The marker takes the place of the neighbour's shield until OffAllPoints brings the shield
    // back. Both belong to the neighbour, not to this region.
    ui::SetShown(n->Reg_ShieldMain, false);
    ui::SetShown(*marker, true);
  }
}

// Finds the tapped marker by colour. Index i must mean the same neighbour in Neighbors_IMG and in
// the five marker lists, and the first green one ends the search, so one tap leads to one action.
void RegionScr::Army_Move_Move_ForPlayer() {
  GeneralScr& g = *MainScr;
  ArmyScr* army = Army();
  for (size_t i = 0; army && i < Neighbors_IMG.size(); ++i) {
    RegionScr* n = Neighbour(i);
    if (!n) continue;
    auto tapped = [&](const std::vector<ui::Ref<ui::Button>>& markers) {
      // A marker list may be shorter than the neighbour list; a missing entry counts as not
      // tapped.
      return i < markers.size() && PureGreen(markers[i]);
    };
    if (tapped(Neighbors_Move_Ally)) {
      army->RelocateTo(*n);
      army->Arm_MovementCounts -= 1;
      g.PlaySound(SoundKind::kMarch);
      break;
    }
    if (tapped(Neighbors_Swap_Ally)) {
      // If the other army is gone, no swap takes place and no move is spent.
      if (ArmyScr* other = n->Army()) {
        army->SwapWith(*other);
        army->Arm_MovementCounts -= 1;
        g.PlaySound(SoundKind::kMarch);
      }
      break;
    }
    if (tapped(Neighbors_Attack_Enemy)) {
      // Only fills and opens the panel. No move is spent here, and the battle waits for
      // PreAttack_Attack.
      PrepareAttack(*n, *army);
      break;
    }
    if (tapped(Neighbors_Move_Neutral)) {
      OpenNeutralPanel(n->Reg_Owner, g.language->PreMAN_EnteringNeutralLands);
      break;
    }
    if (tapped(Neighbors_Attack_Neutral)) {
      const ArmyScr* other = n->Army();
      // Without an army record, the owner noted on the region names the country instead.
      OpenNeutralPanel(other ? other->Arm_Owner : n->InnedArmy_Owner,
                       g.language->PreMAN_AttackingNeutralArmy);
      break;
    }
  }
  g.OffAllPoints();
}

void RegionScr::PrepareAttack(RegionScr& n, const ArmyScr& army) {
  GeneralScr& g = *MainScr;
  const Relations rel{g, g.Player_ID};
  // Cleared first, because the branches below set only the fields their case needs and would
  // otherwise inherit the previous target's.
  Battle_RegIsAttacked = false;
  Battle_OrderedToConquer = false;
  Battle_D_Army = nullptr;
  Battle_D_Region = nullptr;
  ui::SetShown(PRA_Panel, true);
  ui::CopyLook(PRE_Attacker_Shield_Color.Get(), army.Arm_ShieldColor.Get(), false);
  ui::CopyLook(PRE_Attacker_Shield_ICO.Get(), army.Arm_Flag.Get(), true);
  ui::CopyLook(PRE_Attacker_TroopsShield_Color_1.Get(), army.Arm_Shield_1.Get(), false);
  ui::CopyLook(PRE_Attacker_TroopsShield_Color_2.Get(), army.Arm_Shield_2.Get(), false);
  if (PRE_Attacker_TroopsCount_Text)
    PRE_Attacker_TroopsCount_Text->text = std::to_string(army.Arm_Troops);
  if (PRE_Attacker_CName_Text) PRE_Attacker_CName_Text->text = g.CountryName(army.Arm_Owner);

  const int32_t x = n.Reg_Owner;
  ArmyScr* defender = n.Reg_HasArmy == "YES" ? n.Army() : nullptr;
  int32_t troops = 0;
  int32_t side = x;
  if (defender && (rel.Allied(x) || rel.Passable(x))) {
    // An enemy army on friendly land: beaten, it leaves; the land keeps its owner.
    ui::CopyLook(PRE_Defender_Shield_Color.Get(), defender->Arm_ShieldColor.Get(), false);
    ui::CopyLook(PRE_Defender_Shield_ICO.Get(), defender->Arm_Flag.Get(), true);
    ui::CopyLook(PRE_Defender_TroopsShield_Color_1.Get(), defender->Arm_Shield_1.Get(), false);
    ui::CopyLook(PRE_Defender_TroopsShield_Color_2.Get(), defender->Arm_Shield_2.Get(), false);
    troops = defender->Arm_Troops;
    side = defender->Arm_Owner;
  } else if (defender) {
    // The defender stands on land that is to be taken with it. The shield and name shown are those
    // of the land's owner, while the troop shields and count come from the army.
    Battle_OrderedToConquer = true;
    Battle_D_Army = defender;
    ui::CopyLook(PRE_Defender_Shield_Color.Get(), n.Reg_ShieldColor.Get(), false);
    ui::CopyLook(PRE_Defender_Shield_ICO.Get(), n.Reg_Flag.Get(), true);
    ui::CopyLook(PRE_Defender_TroopsShield_Color_1.Get(), defender->Arm_Shield_1.Get(), false);
    ui::CopyLook(PRE_Defender_TroopsShield_Color_2.Get(), defender->Arm_Shield_2.Get(), false);
    troops = defender->Arm_Troops;
  } else {
    // With no army there, the garrison is the defence: its size is the number shown, and the
    // region's own shield and flag stand in for the troop shields.
    Battle_RegIsAttacked = true;
    Battle_OrderedToConquer = true;
    ui::CopyLook(PRE_Defender_Shield_Color.Get(), n.Reg_ShieldColor.Get(), false);
    ui::CopyLook(PRE_Defender_Shield_ICO.Get(), n.Reg_Flag.Get(), true);
    ui::CopyLook(PRE_Defender_TroopsShield_Color_1.Get(), n.Reg_ShieldColor.Get(), false);
    ui::CopyLook(PRE_Defender_TroopsShield_Color_2.Get(), n.Reg_Flag.Get(), false);
    troops = n.Reg_Garrison;
  }
  if (PRE_Defender_TroopsCount_Text) PRE_Defender_TroopsCount_Text->text = std::to_string(troops);
  if (PRE_Defender_CName_Text) PRE_Defender_CName_Text->text = g.CountryName(side);
  if (PRA_Title) PRA_Title->text = n.DisplayName();
  // PreAttack_Attack refuses to start a battle while this is null.
  Battle_D_Region = &n;
}

void RegionScr::OpenNeutralPanel(int32_t country, const std::string& text) {
  GeneralScr& g = *MainScr;
  // Leaves before anything is opened or selected, as the country indexes the name, colour and flag
  // arrays below.
  if (!g.IsCountry(country)) return;
  PRE_M_A_N_Country = country;
  g.DIP_SelectedCountry = country;
  ui::SetShown(PRE_M_A_N_Panel, true);
  if (PRE_M_A_N_Name) PRE_M_A_N_Name->text = g.Countries_Names[country];
  if (PRE_M_A_N_Shield) PRE_M_A_N_Shield->color = g.Countries_Colors[country];
  if (ui::Image* arms = PRE_M_A_N_Color.Get()) {
    arms->color = g.Countries_FlagsColors[country];
    arms->picture = g.Countries_Flags[country];
  }
  // Hidden so that the panel offers only cancel, diplomacy and war.
  for (auto* b :
       {&DO_But_JustAccept, &DO_But_Accept, &DO_But_Reject, &DO_But_MainMenu, &DO_But_Continue}) {
    ui::SetShown(*b, false);
  }
  for (auto* b : {&PRE_M_A_N_But_Cancel, &PRE_M_A_N_But_Diplomacy, &PRE_M_A_N_But_War})
    ui::SetShown(*b, true);
  if (PRE_M_A_N_MainText) PRE_M_A_N_MainText->text = text;
}

void TabOnMoveScr::TabOnMe() {
  // The colour must be set before the region scans its neighbours, because it is the only sign of
  // which marker was tapped.
  if (ui::Button* marker = dynamic_cast<ui::Button*>(owner())) marker->color = ui::kPureGreen;
  RegionScr* region = MainScr ? MainScr->SelectedRegion.Get() : nullptr;
  if (!region) return;
  region->Army_Move_Move_ForPlayer();
  // The army panel follows the army to where it went, with the move it has left.
  MainScr->RefreshArmyPanel();
}

void GeneralScr::OffAllPoints() {
  for (int32_t i = 0; i < RegionCount(); ++i) {
    if (RegionScr* r = Region(i)) r->OffAllPoints();
  }
}

void GeneralScr::Army_Move() {
  if (RegionScr* region = SelectedRegion.Get()) region->Army_Move_OnPoints();
}

// The shared panels hang off every region; with nothing selected, the first region reaches them.
RegionScr* GeneralScr::PanelHolder() const {
  return SelectedRegion ? SelectedRegion.Get() : Region(0);
}

void GeneralScr::PreAttack_Cancel() {
  if (RegionScr* r = PanelHolder()) ui::SetShown(r->PRA_Panel, false);
}

void GeneralScr::PreAttack_Attack() {
  // Only the battle the pre-attack panel shows, for the player's own army: a script's `call`
  // reaches this without the panel.
  RegionScr* from = SelectedRegion.Get();
  const ArmyScr* army = from ? from->Army() : nullptr;
  const bool shown = from && from->PRA_Panel && from->PRA_Panel->ShownInHierarchy();
  if (!shown || !army || army->Arm_Owner != Player_ID || !from->Battle_D_Region) return;
  // Only hides the panel; the target stored by PrepareAttack stays in place for Battle_Auto.
  PreAttack_Cancel();
  Battle_Auto();
  RefreshArmyPanel();
}

void GeneralScr::RefreshArmyPanel() {
  RegionScr* holder = PanelHolder();
  const ui::Object* panel = holder ? holder->CH_Panel.Get() : nullptr;
  // A closed panel stays closed: refreshing never opens it.
  if (!panel || !panel->shown()) return;
  if (ArmyScr* army = SelectedArmy.Get()) {
    army->TabOn();
  } else {
    CH_ClosePanel();  // the army fell
  }
}

// Leaves DIP_SelectedCountry alone, which lets the two actions below close the panel first and
// still know their country.
void GeneralScr::PRE_M_A_N_Cancel() {
  if (RegionScr* r = PanelHolder()) ui::SetShown(r->PRE_M_A_N_Panel, false);
}

// The neutral panel already chose the country (`DIP_SelectedCountry`): the diplomacy panel opens
// on it, or the war act addresses it.
void GeneralScr::PRE_M_A_N_Diplomacy() {
  PRE_M_A_N_Cancel();
  if (!screen) return;
  // Saved and put back around the opening, so the result step works on this country whatever the
  // opening does to the selection.
  const int32_t chosen = DIP_SelectedCountry;
  screen->RunOperation("Dip_TabOnOpen");
  DIP_SelectedCountry = chosen;
  screen->RunOperation("Dip_TabOnOnCountry_Result");
}

void GeneralScr::PRE_M_A_N_War() {
  PRE_M_A_N_Cancel();
  if (screen) screen->RunOperation("DIP_But_WarPeace");
}
