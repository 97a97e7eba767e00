// The campaign map as the player looks at it and moves it: where the map sits in the window and
// how large it is drawn, and everything on it that must keep a readable size on screen.
//
// Provides: `MapView`, which frames the player's land once the game is loaded (a third of a
// campaign map or so, not the whole map tiny), pans the map by a finger's or the mouse's drag,
// zooms it about a point within the scenario's bounds (the mouse wheel), keeps it within the
// window, and after every change of scale — its own or the pinch's — re-sizes the map furniture
// in map pixels so that names, shields, tokens, borders and sea crossings keep their size on
// screen within limits. Borders are thick where the owners of the two regions differ, thin
// inside a country, and follow conquests. A routine of the screen looks at the fingers and the
// map every 0.015 seconds, as the pinch zoom does.
// While two fingers zoom, the map keeps the point between them under their midpoint.
// Leaves out: the pinch itself (the zoom routine changes MapContent's scale; this view follows),
// laying out the map's objects (campaign_map.cpp builds them and hands them over).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/general_scr.h"
#include "core/scenario_data.h"
#include "layout/map_names.h"
#include "platform/routines.h"
#include "platform/touch.h"
#include "platform/ui.h"

namespace layout {

// How the map's furniture follows the zoom: its size on screen is its map size times the scale
// clamped to [lo, hi], so it shrinks and grows with the map only within those bounds.
struct ScreenSize {
  float lo = 1, hi = 1;
  // The factor to apply in map pixels at map scale `scale`.
  float Factor(float scale) const;
};

// The drawn size of things on the map, in reference pixels on screen at map scale 1.
namespace map_look {
inline constexpr float kNameSize = 24;
inline constexpr float kNameHalo = 5;
inline constexpr ScreenSize kNames{0.8f, 1.25f};
inline constexpr ScreenSize kTokens{0.7f, 1.3f};
// Movement markers are touch targets: never below 96 reference pixels.
inline constexpr ScreenSize kMarkers{1.0f, 1.3f};
inline constexpr float kThinBorder = 1.6f;
inline constexpr float kThickBorder = 4.0f;
inline constexpr float kCoastHalo = 8.0f;
// The outline of the region the region panel shows.
inline constexpr float kSelectionLine = 4.0f;
// The outline of a region that changed owner this turn.
inline constexpr float kOwnerMarkLine = 5.0f;
inline constexpr float kSeaLinkWidth = 3.0f;
inline constexpr float kSeaLinkDash = 14.0f;
inline constexpr float kSeaLinkGap = 10.0f;
// The main bar covers the bottom of the map in one row; framing and keeping-in-view use the rest.
inline constexpr float kBarHeight = 128;
// The scale the player's land is shown at first, whatever its size.
inline constexpr float kFirstScaleLo = 0.8f, kFirstScaleHi = 1.25f;
// One wheel notch zooms as far as this many steps of the pinch.
inline constexpr float kWheelSteps = 5;
inline constexpr double kPoll = 0.015;
// The light halo of the coasts and the land beyond the campaign, where the scenario's look gives
// no colour of its own; the sea's picture is tiled in squares of kSeaTile.
inline constexpr ui::Color kCoastHaloInk{0.85f, 0.92f, 0.96f, 1};
inline constexpr ui::Color kSceneryLand{0.80f, 0.78f, 0.70f, 1};
inline constexpr float kSeaTile = 512;
}  // namespace map_look

// The ink of the borders between countries (`thick`) or inside one, by the scenario's look.
ui::Color BorderInk(const ScenarioData& data, bool thick);
// The sea's picture tiled from `parent`'s top left over at least `w` x `h` reference pixels.
void TileSea(ui::Scene& s, ui::Object* parent, float w, float h);

// What a poll read, as plain numbers: the same reading twice means nothing it depends on changed,
// so the poll may keep what it made of it last time. Compared exactly, bit for bit.
class PollReading {
 public:
  void Clear() { values_.clear(); }
  void Add(float v);
  void Add(uint64_t v);
  void Add(ui::Vec2 v);
  void Add(const ui::Transform& t);
  void Add(const ui::RectTransform& r);
  friend bool operator==(const PollReading&, const PollReading&) = default;

 private:
  std::vector<uint32_t> values_;
};

// A line drawn as a band of constant width on screen: a border piece or a dashed sea crossing.
struct MapLine {
  int32_t a = 0, b = 0;  // the regions on either side (borders) or at either end (crossings)
  std::vector<ui::Vec2> points;
  bool cap_start = false, cap_end = false;  // ends that meet other borders get a square cap
  ui::Ref<ui::Image> image;
  bool thick = false;  // as drawn last
};

// Whatever on the map keeps its screen size, by kind.
struct MapFurniture {
  std::vector<ui::Ref<ui::Text>> names;
  std::vector<ui::Ref<ui::Object>> tokens;   // shield groups and building strips
  std::vector<ui::Ref<ui::Object>> markers;  // movement markers
  std::vector<ui::Ref<ui::Image>> coast_halos;
  std::vector<MapLine> borders, sea_links;
  // The region the region panel shows, lit and outlined over its land (hidden while none).
  ui::Ref<ui::Image> selection;
  // The marks on the regions that changed owner this turn, outlined like the selection.
  ui::Ref<ui::Object> owner_marks;
  // What each kind of marker means, shown while any marker is.
  ui::Ref<ui::Image> legend;
};

class MapView {
 public:
  MapView(GeneralScr& g, const ScenarioData& data, ui::Ref<ui::Object> viewport,
          MapFurniture furniture);
  ~MapView();
  MapView(const MapView&) = delete;
  MapView& operator=(const MapView&) = delete;

  // The world state's zoom bounds (the pinch's), or the map data's before the screen has opened.
  float MinScale() const;
  float MaxScale() const;
  float Scale() const;

  // Shows the player's land at a readable scale, centred above the main bar; in a new game, also
  // moved as little as it takes to bring the first news that has a place on the map (the Viking
  // landing) into the free part of the view.
  void FramePlayer();
  // Centres a region in the free part of the view (above the bar, beside the event list and any
  // panel on the right), as far as the map's edges let it, and lights it until `Point(-1)`.
  void ShowRegion(int32_t region);
  void Point(int32_t region) { pointed_ = region; }
  int32_t pointed() const { return pointed_; }
  // The part of the window, in screen pixels, where the map is seen whole: above the main bar,
  // right of the event list's entries (or, `below_list`, under them), left of the panel on the
  // right; `room` reference pixels in from each edge.
  void FreeArea(float room, ui::Vec2& lo, ui::Vec2& hi, bool below_list = false) const;
  // Moves the map by a distance in screen pixels, then keeps it in the window.
  void PanBy(ui::Vec2 screen_delta);
  // Sets the scale (within the bounds) keeping the map point under `screen_point` where it is.
  void ZoomAt(ui::Vec2 screen_point, float scale);
  // The mouse wheel: steps of the pinch's size, where the cursor is over the map.
  void Wheel(ui::Vec2 screen_point, float notches);
  // Keeps the map in the window and re-sizes the furniture after any change of scale or window
  // size; cheap when nothing changed.
  void Refresh();
  // Fits the names and restyles the borders to the owners, as the map is about to be drawn (the
  // scene's pre-draw step); cheap when nothing they read changed.
  void Look();
  // Where a map point is drawn on screen, and the map point under a screen point.
  ui::Vec2 ToScreen(ui::Vec2 map_point) const;
  ui::Vec2 ToMap(ui::Vec2 screen_point) const;
  // Moves the map so that this map point is drawn at this screen point, within the window.
  void Hold(ui::Vec2 map_point, ui::Vec2 screen_point);
  bool framed() const { return framed_; }
  // The height of the main bar over the bottom of the view (one row or two, as the window's shape
  // lays it out), in reference pixels.
  float BarHeight() const;

  // Whether a gesture starting at this screen point may move the map (not on a panel, the bar or
  // the event list).
  bool StartsOnMap(ui::Vec2 screen_point) const;
  // Pans the map (within its bounds) so that a screen point comes to lie inside a screen area:
  // the region a panel describes stays in sight beside the panel.
  void BringIntoView(ui::Vec2 screen_point, ui::Vec2 area_min, ui::Vec2 area_max);
  // Reference pixels on the right of the view that a panel covers: while it is open the map may
  // slide out from under it.
  void SetRightInset(float inset);
  // Reference pixels above the bar that a bottom sheet covers: the map may slide up from under it.
  void SetBottomInset(float inset);
  // The panel open over the map (null: none): the markers' legend keeps clear of it.
  void SetPanelCover(const ui::Object* panel);
  // Whether a finger is on the screen: the map does not slide by itself under one.
  void SetFingerDown(bool down) { finger_down_ = down; }
  // Lights a region: the one the region panel shows, else the one pointed at (-1: none); cheap
  // when it is already lit.
  void Select(int32_t region);
  // Shows the markers' legend while any marker is up, hides it otherwise. It keeps to the top of
  // the view unless markers lie under it there; then it goes down above the bar.
  void FollowMarkers();
  // The group the marks of changed owners go in (null before the map is laid); the marks are
  // re-sized with the rest after `Restyle`.
  ui::Object* OwnerMarks() const { return furniture_.owner_marks.Get(); }
  // Re-sizes the marks' outlines to the map's scale now (after marks were added).
  void RestyleOwnerMarks();
  // Whether a hit object belongs to the map (its land, tokens and markers).
  bool OnMap(const ui::Object* hit) const;

 private:
  ui::Object* Content() const { return g_.MapContent.Get(); }
  void Clamp();
  void Restyle(float scale);
  void RestyleBorders(float scale, bool all);
  // Names that would be covered, or cover another, are shrunk or hidden (map_names.h).
  void FitRegionNames();
  // What the names' fit and the legend's place depend on, read into `r`.
  void ReadNamesInputs(PollReading& r) const;
  void ReadLegendInputs(const ui::Image& legend, PollReading& r) const;
  void PlaceLegend(ui::Image* legend);
  // Once, as the markers come up: the map slides the army's region and its markers out from under
  // the open panel, the bar and the event list, nearest first as far as they fit the free part
  // of the view.
  void BringMarkersIntoView();
  float ViewportToScreen() const;

  GeneralScr& g_;
  const ScenarioData& data_;
  ui::Ref<ui::Object> viewport_;
  MapFurniture furniture_;
  bool framed_ = false;
  float styled_scale_ = 0;
  ui::Vec2 clamped_for_{-1, -1};
  ui::Vec2 clamped_position_;
  float right_inset_ = 0;
  float bottom_inset_ = 0;
  ScreenBox panel_cover_{};  // the open panel's box on the screen, empty when none is open
  bool finger_down_ = false;
  bool markers_to_bring_ = false;  // markers came up and wait to be slid into view
  float clamped_scale_ = 0;
  size_t styled_armies_ = static_cast<size_t>(-1);
  int32_t selected_ = -1;
  int32_t pointed_ = -1;
  std::optional<ui::Vec2> legend_top_;  // the legend's place as laid out, at the top of the view
  float name_size_ = map_look::kNameSize, name_halo_ = map_look::kNameHalo;  // in map pixels
  std::vector<float> name_priority_;  // the regions' areas, in the order of the names
  std::vector<ui::Vec2> name_home_;   // where each name was laid out, before it gave way
  // What the names were last fitted to, and how.
  struct NamesFitted {
    std::vector<ScreenBox> names, obstacles;
    float smallest = -1;
    std::vector<NameFit> fit;
  };
  NamesFitted names_fitted_;
  // What the names were fitted after, and what the legend was placed after; `scratch_` is the
  // reading of this poll.
  PollReading names_read_, legend_read_, scratch_;
  uint64_t pre_draw_ = 0;
  std::vector<int32_t> border_owners_;  // the regions' owners when the borders were last styled
};

// The routine that frames the map once the game is loaded, pans it under one finger that went
// down on the map, and refreshes it after every change. Runs for as long as the screen is open.
routines::Task WatchMap(MapView* view, GeneralScr* g, const platform::TouchState* touch);

// A line as a closed band `width` wide (map pixels), with square caps where asked.
std::vector<ui::Vec2> LineBand(const std::vector<ui::Vec2>& line, float width, bool cap_start,
                               bool cap_end);
// A line as dashes `width` wide, `dash` long with `gap` between them: one ring per dash.
std::vector<std::vector<ui::Vec2>> DashedBand(ui::Vec2 from, ui::Vec2 to, float width, float dash,
                                              float gap);

}  // namespace layout
