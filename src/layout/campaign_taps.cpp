// Taps on a campaign screen: what a finger on the map opens, and the driver's taps on records.
#include <algorithm>
#include <utility>

#include "layout/campaign_pause.h"
#include "layout/campaign_screen.h"
#include "layout/map_view.h"
#include "layout/widgets.h"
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

// The centre of what the region panel shows, on screen.
const ui::Object* CentreOfSelection(const GeneralScr& g) {
  const RegionScr* region = g.SelectedRegion.Get();
  return region ? region->RegCenter.Get() : nullptr;
}

}  // namespace

// What a panel beside the map covers of it, in reference pixels: a bottom sheet (pinned to the
// bottom of the window) the stretch above the bar, any other panel the stretch on the right; both
// with the margin between panel and edge.
void PanelInsets(const ui::Object& panel, float& right, float& bottom) {
  const ui::Scene& scene = panel.scene();
  const ui::Transform& frame = scene.screen_mapping();
  const ui::Transform t = panel.WorldTransform();
  const ui::Vec2 a = frame.Inverse(t.Apply({0, 0})), b = frame.Inverse(t.Apply(panel.LocalSize()));
  const ui::Vec2 root = scene.root().rect.size;
  right = bottom = 0;
  if (panel.rect.anchor_min.y >= 1) {
    bottom = root.y - ShapeOfBar(root).ScreenHeight() - std::min(a.y, b.y);
  } else {
    right = root.x - std::min(a.x, b.x);
  }
}

// When the region panel opens on a region (or an army) that lies under the panel, the bar or the
// edge of the window, the map slides it into the free part of the screen once.
routines::Task KeepSelectionInSight(GeneralScr* g, MapView* view) {
  const ui::Object* last = nullptr;
  for (;;) {
    // As often as the map looks at the fingers.
    co_await routines::Poll(map_look::kPoll);
    const RegionScr* holder = g->PanelHolder();
    const ui::Object* panel = holder ? holder->CH_Panel.Get() : nullptr;
    const ui::Object* centre = CentreOfSelection(*g);
    const bool open = panel && panel->ShownInHierarchy();
    // The turn report sits where the region panel does, under it.
    const ui::Object* report = g->scene().root().FindChild("TurnReport_Panel");
    const ui::Object* side = open ? panel : report && report->ShownInHierarchy() ? report : nullptr;
    // The map may slide out from under the open panel: leftwards from a panel down the right,
    // upwards from a bottom sheet (the panel and its margin, in reference pixels of the view).
    float right = 0, bottom = 0;
    if (side) PanelInsets(*side, right, bottom);
    view->SetRightInset(right);
    view->SetBottomInset(bottom);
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
    // Reference pixels kept free around the region's centre, less where a large panel leaves
    // only a strip of the map.
    constexpr float kRoom = 140;
    ui::Vec2 lo, hi;
    view->FreeArea(0, lo, hi);
    const float room = kRoom * std::abs(g->scene().screen_mapping().scale.y);
    for (auto [a, b] : {std::pair{&lo.x, &hi.x}, std::pair{&lo.y, &hi.y}}) {
      const float keep = std::clamp((*b - *a) / 2, 0.0f, room);
      *a += keep;
      *b -= keep;
    }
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
