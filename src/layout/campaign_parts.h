// The parts of the campaign screen's layout, each in its own file.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/general_scr.h"
#include "core/scenario_data.h"
#include "map/panel_links.h"
#include "platform/fields.h"
#include "platform/screen.h"

namespace layout {

class PanelRegistry;

// Label objects by the catalogue field whose text they carry.
using Labels = std::vector<std::pair<std::string, ui::Ref<ui::Text>>>;

// The objects of the shared region and army panel and of the panels a region's actions open,
// which every region and army record links to (the lists are the records' own).
struct SharedLinks {
  SHARED_PANEL_LINKS(ML_DECLARE_LINK)
  REGION_PANEL_LINKS(ML_DECLARE_LINK)
  ARMY_PANEL_LINKS(ML_DECLARE_LINK)
  // Every link by field name (a test checks that the layout set them all).
  void VisitLinks(ui::LinkVisitor& v) {
    SHARED_PANEL_LINKS(ML_VISIT_LINK)
    REGION_PANEL_LINKS(ML_VISIT_LINK)
    ARMY_PANEL_LINKS(ML_VISIT_LINK)
  }
};

// The parts of the main bar and of the blocking layer that follow the window's width, the warning
// line and the turn being played (campaign_panels.cpp keeps them up to date).
struct BarParts {
  ui::Ref<ui::Object> bar, resources, gold_plate, army_plate, left_divider, right_divider,
      end_turn_slot;
  std::vector<ui::Ref<ui::Object>> left_buttons, right_buttons;
  // Each round button's iron rim, a sibling under the button, shown only while its button is
  // (the rules hide the video button when a game offers no videos).
  std::vector<std::pair<ui::Ref<ui::Image>, ui::Ref<ui::Button>>> rims;
  ui::Ref<ui::Text> end_turn_text, warning, turn_name, gold_caption, army_caption, gold, armies;
  ui::Ref<ui::Object> shield[3];  // the big shield's frame, the shield, the tap over them
  ui::Ref<ui::Image> gold_icon, army_back, army_front;
  ui::Ref<ui::Image> end_turn_face, end_turn_chevrons, warning_pill, turn_sign, turn_shield,
      turn_arms, veil;
  ui::Ref<ui::Image> turn_dots[3];
  // The screen's panels: the warning keeps clear of those beside the map.
  const PanelRegistry* panels = nullptr;
};

// How the main bar takes a window's shape (the root's size): in one row or two, laid out
// `width` reference pixels wide and drawn at `scale` (below 1 on windows narrower than the
// narrowest it is laid out for), `height` reference pixels high before that scale.
struct BarShape {
  int rows = 1;
  bool narrow = false;  // the narrowest windows' two rows
  float width = 0;
  float scale = 1;
  float height = 0;
  float ScreenHeight() const { return height * scale; }
};
BarShape ShapeOfBar(ui::Vec2 root);

// Whether the campaign screen is laid out in Russian (the catalogue fills the labels later; the
// map's names, the few captions the catalogue does not carry and some fitted sizes are chosen at
// laying out).
bool Russian(const GeneralScr& g);

class MapView;
class CampaignLayout;

// The map of the scenario: sea, coasts, region shapes, borders, sea crossings, names, shields,
// building strips, markers, the army list and the army template. Sets the map links of the world
// state and starts the routine through which the player moves the map.
std::unique_ptr<MapView> LayMap(ui::Scene& scene, GeneralScr& g, const ScenarioData& data);
void LayEventList(ui::Scene& scene, GeneralScr& g);
BarParts LayMainBar(ui::Scene& scene, GeneralScr& g, Labels& labels);
// The shared region and army panel with its build sub-panel, and the pre-attack panel
// (campaign_region_panel.cpp).
void LayRegionPanel(ui::Scene& scene, GeneralScr& g, SharedLinks& shared, Labels& labels);
void LayPreAttackPanel(ui::Scene& scene, GeneralScr& g, SharedLinks& shared, Labels& labels);
// What a panel beside the map covers of it, in reference pixels: a bottom sheet (pinned to the
// bottom of the window) the stretch above the bar, any other panel the stretch on the right
// (campaign_taps.cpp).
void PanelInsets(const ui::Object& panel, float& right, float& bottom);
void LayDiplomacyPanel(ui::Scene& scene, GeneralScr& g, Labels& labels);
void LayBattleResultPanel(ui::Scene& scene, GeneralScr& g, Labels& labels);
// The card another country speaks on: diplomatic offers, notices, the end of the game, and the
// warning before entering neutral land (campaign_offer.cpp).
void LayOfferCard(ui::Scene& scene, GeneralScr& g, SharedLinks& shared, Labels& labels);
// The war-declared and notice panels, and the event template linked to them and to the offer card
// (campaign_event_panels.cpp; after the offer card).
void LayEventPanels(ui::Scene& scene, GeneralScr& g, const SharedLinks& shared, Labels& labels);
// The blocking layer with the sign of whose turn it is, and the loading panel; starts the bar's
// routine.
void LayLoadingAndBlocking(ui::Scene& scene, GeneralScr& g, BarParts& bar);
// The pause menu behind PauseButton and its two confirmations, and what Escape closes; the
// returned controller registers their operations.
std::unique_ptr<CampaignLayout> LayPauseMenu(ui::Scene& scene, GeneralScr& g,
                                             const SharedLinks& shared, Labels& labels);
// Points every region and army record (and the army template) at the shared panel.
void ConnectRecords(GeneralScr& g, const SharedLinks& shared);
// The event list in the driver's dump.
void FillEventDump(GeneralScr& g, platform::DumpLists& lists);

}  // namespace layout
