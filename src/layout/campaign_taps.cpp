// Taps on a campaign screen: what a finger on the map opens, and the driver's taps on records.
#include "layout/campaign_pause.h"
#include "layout/campaign_screen.h"
#include "layout/map_view.h"
#include "map/army_scr.h"
#include "map/region_scr.h"

namespace layout {
namespace {

// The record a tapped map object stands for: a region's land, or an army token (its banner or
// its troop plate).
template <class Record>
Record* RecordAt(ui::Object* hit) {
  for (ui::Object* o = hit; o; o = o->parent()) {
    if (Record* r = o->record_as<Record>()) return r;
  }
  return nullptr;
}

// How often the map looks whether the region panel opened on a region it hides.
constexpr double kSightPoll = 0.015;

// The centre of what the region panel shows, on screen.
const ui::Object* CentreOfSelection(const GeneralScr& g) {
  const RegionScr* region = g.SelectedRegion.Get();
  return region ? region->RegCenter.Get() : nullptr;
}

}  // namespace

// When the region panel opens on a region (or an army) that lies under the panel, the bar or the
// edge of the window, the map slides it into the free part of the screen once.
routines::Task KeepSelectionInSight(GeneralScr* g, MapView* view) {
  const ui::Object* last = nullptr;
  for (;;) {
    co_await routines::Poll(kSightPoll);
    const RegionScr* holder = g->PanelHolder();
    const ui::Object* panel = holder ? holder->CH_Panel.Get() : nullptr;
    const ui::Object* centre = CentreOfSelection(*g);
    const bool open = panel && panel->ShownInHierarchy();
    // The turn report sits where the region panel does, under it.
    const ui::Object* report = g->scene().root().FindChild("TurnReport_Panel");
    const ui::Object* side = open ? panel : report && report->ShownInHierarchy() ? report : nullptr;
    // The map may slide out from under the open panel (the panel and its margin, in reference
    // pixels of the view).
    view->SetRightInset(side ? side->rect.size.x - side->rect.position.x : 0);
    view->SetPanelCover(side);
    const RegionScr* selected = g->SelectedRegion.Get();
    view->Select(open && selected ? selected->Reg_ID : view->pointed());
    view->FollowMarkers();
    if (!open || !centre) {
      last = nullptr;
      continue;
    }
    if (centre == last) continue;
    last = centre;
    constexpr float kRoom = 140;  // reference pixels kept free around the region's centre
    ui::Vec2 lo, hi;
    view->FreeArea(kRoom, lo, hi);
    view->BringIntoView(centre->WorldTransform().Apply({0, 0}), lo, hi);
  }
}

bool CampaignScreen::CloseCardOverMap() {
  // The region panel sits beside the map: the map stays in play while it is open.
  return panels_.CloseTop(*this, /*over_map_only=*/true);
}

std::string CampaignScreen::TapPoint(ui::Vec2 screen_point) {
  if (InputBlocked()) return "tap: input is blocked";
  // The region an event showed stays lit until the player touches the screen again.
  map_view_->Point(-1);
  ui::Object* hit = scene().HitTest(screen_point);
  if (auto* button = dynamic_cast<ui::Button*>(hit)) {
    if (button->interactable) OnButton(*button);
    return "";
  }
  // Under a card or a panel, but not on one of its buttons: the card keeps the tap.
  if (hit && !map_view_->OnMap(hit)) return "";
  if (CloseCardOverMap()) return "";
  if (ArmyScr* army = RecordAt<ArmyScr>(hit)) {
    army->TabOn();
  } else if (RegionScr* region = RecordAt<RegionScr>(hit)) {
    region->TabOn();
  } else {
    // The sea: put the region panel and any markers away.
    general_.OffAllPoints();
    general_.CH_ClosePanel();
  }
  return "";
}

std::string CampaignScreen::TapRegion(int index) {
  RegionScr* region = general_.Region(index);
  if (!region) return "tap-region " + std::to_string(index) + ": no such region";
  if (InputBlocked()) return "tap-region: input is blocked";
  region->TabOn();
  return "";
}

std::string CampaignScreen::TapArmy(int index) {
  RegionScr* region = general_.Region(index);
  if (!region) return "tap-army " + std::to_string(index) + ": no such region";
  ArmyScr* army = region->Reg_HasArmy == "YES" ? region->Army() : nullptr;
  if (!army)
    return "tap-army " + std::to_string(index) + ": no army stands in region " +
           std::to_string(index);
  if (InputBlocked()) return "tap-army: input is blocked";
  army->TabOn();
  return "";
}

std::string CampaignScreen::TapMarker(int index) {
  RegionScr* region = general_.Region(index);
  if (!region) return "tap-marker " + std::to_string(index) + ": no such region";
  for (auto* marker : {&region->My_Move_Ally, &region->My_Move_Neutral, &region->My_Attack_Enemy,
                       &region->My_Attack_Neutral, &region->My_Swap_Ally}) {
    ui::Button* b = marker->Get();
    if (!b || !b->ShownInHierarchy()) continue;
    if (InputBlocked()) return "tap-marker: input is blocked";
    OnButton(*b);
    return "";
  }
  return "tap-marker " + std::to_string(index) + ": no marker is shown on region " +
         std::to_string(index);
}

}  // namespace layout
