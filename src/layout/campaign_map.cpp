// The map of a campaign screen. Everything on it is laid out in map pixels inside MapContent, which
// the zoom scales and the player pans; drawing order is the coasts' halo, the sea crossings, land,
// regions, borders, shields and strips, armies, markers, names. The sizes are those the map data's
// anchors were placed for (data/scenarios/README.md); MapView keeps them readable at every zoom.
#include <algorithm>
#include <map>

#include "core/map_scr.h"
#include "core/scenario_records.h"
#include "diplomacy/country_scr.h"
#include "layout/campaign_parts.h"
#include "layout/map_view.h"
#include "layout/screens.h"
#include "layout/widgets.h"
#include "map/army_scr.h"
#include "map/region_scr.h"

namespace layout {
namespace {

// Shield group: the garrison ring around the shield, in a square about the shield anchor.
constexpr float kShield = 64;
// The scenery's coast and frontier line: its width in map pixels, its shade of the land's colour.
constexpr float kSceneryLine = 2.5f;
constexpr float kSceneryInk = 0.72f;
constexpr float kShieldBody = 56;
// Building strip: cells on a dark plate, 124 x 40 with three slots, 84 x 40 with two.
constexpr float kSlot = 34;
constexpr float kSlotPitch = 40;
constexpr float kStripHeight = 40;
// Army token: the banner over the troop count, centred on the army point.
constexpr float kTokenWidth = 60;
constexpr float kTokenHeight = 88;
constexpr float kBanner = 60, kFlag = kBanner * 0.72f;
// The two small shields of the army's colours beside its troop count.
constexpr float kSmallShieldWide = 15, kSmallShieldHigh = 17;
// Movement markers replace the shield; a finger must be able to hit them.
constexpr float kMarker = 96;
// The sign on a marker, drawn in a box of its own size.
constexpr float kMarkerIcon = 56;

ui::Object* At(ui::Scene& s, ui::Object* parent, const std::string& name, ui::Vec2 p, float w,
               float h) {
  ui::Object* o = s.Create(parent, name);
  Place(o, Pin(kTopLeft).Pivot(kCenter).At(p.x, p.y).Size(w, h));
  return o;
}

// The dark plate the army's troop count and a region's building cells stand on.
ui::Image* TokenPlate(ui::Scene& s, ui::Object* parent, const std::string& name) {
  ui::Image* plate = Plate(s, parent, name, palette::kPlateStrong, 8);
  plate->outline = palette::kBrassDark;
  plate->outline_width = 1.5f;
  return plate;
}

// The sea behind the map: its picture tiled over the largest root a window gives, 2560 wide (21:9)
// or 2560 high (a phone held upright).
void LaySea(ui::Scene& s) {
  ui::Image* sea = FilledShape(s, nullptr, "Sea", {}, {0, 0, 0, 0});
  // The tiles cover the sea whole, on whole pixels (a tile whose picture is missing is a plain
  // fill of its own): a colour of the sea's own would be painted under them in every frame, a
  // screenful of pixels that never shows (on a phone's GPU, or the browser's, a third of a
  // campaign frame's work).
  sea->clip_children = true;
  TileSea(s, sea, 2560, 2560);
}

// The army template: a banner in the owner's colours with the flag, and the troop count on a
// plate below with the two small shields of the army's colours. Copied into the army list for
// every army; its centre stands on the region's army point.
void LayArmyTemplate(ui::Scene& s, GeneralScr& g, const ScenarioData& data, ui::Object* templates) {
  ui::Object* token = s.Create(templates, "ArmyToken");
  Place(token, Pin(kTopLeft).Pivot(kCenter).Size(kTokenWidth, kTokenHeight));
  // A finger on the banner or the plate opens the army's panel.
  token->raycast_target = true;
  ArmyScr* army = token->AddRecord<ArmyScr>();
  army->MainScr = &g;
  CopyScenarioArmy(data, *army);
  ui::Object* banner = s.Create(token, "Banner");
  Place(banner, Pin(kTop).Size(kBanner, kBanner));
  army->Arm_ShieldColor = FilledPicture(s, banner, "Arm_ShieldColor", "icons/army_token");
  army->Arm_Flag = Picture(s, banner, "Arm_Flag", "");
  Place(army->Arm_Flag.Get(),
        Pin(kTopLeft).At(kBanner * 0.14f, kBanner * 0.20f).Size(kFlag, kFlag));
  FilledPicture(s, banner, "Frame", "icons/army_token_frame");
  ui::Image* plate = TokenPlate(s, token, "Plate");
  Place(plate, Pin(kBottom).Size(76, 28));
  army->Arm_Shield_1 = Picture(s, plate, "Arm_Shield_1", "icons/region_shield");
  Place(army->Arm_Shield_1.Get(), Pin(kLeft).At(3, -2).Size(kSmallShieldWide, kSmallShieldHigh));
  army->Arm_Shield_2 = Picture(s, plate, "Arm_Shield_2", "icons/region_shield");
  Place(army->Arm_Shield_2.Get(), Pin(kLeft).At(9, 3).Size(kSmallShieldWide, kSmallShieldHigh));
  ui::Text* count = Label(s, plate, "Troops", "0", 22, palette::kCream);
  Fill(count, 24, 0, 2, 0);
  army->troops_label = count;
  g.ArmyPrefad = token;
}

// One region's shield group: garrison ring, shield in the owner's colour, flag, rim.
ui::Object* LayShield(ui::Scene& s, RegionScr& r, const ScenarioRegion& data, ui::Object* tokens) {
  ui::Object* group =
      At(s, tokens, "Shield_" + std::to_string(data.Reg_ID), data.shield_at, kShield, kShield);
  r.Reg_ShieldMain = group;
  r.Reg_ShieldDefence = FilledPicture(s, group, "Reg_ShieldDefence", "icons/garrison_ring");
  ui::Object* body = s.Create(group, "Body");
  Place(body, Pin(kCenter).At(0, 1).Size(kShieldBody, kShieldBody));
  r.Reg_ShieldColor = FilledPicture(s, body, "Reg_ShieldColor", "icons/region_shield");
  r.Reg_Flag = FilledPicture(s, body, "Reg_Flag", "");
  FilledPicture(s, body, "Rim", "icons/region_shield_rim");
  // The owner's building mark: the shield and its arms already say whose the region is, and the
  // map has no room for a third mark, so it is kept for the panels and not drawn here.
  ui::Image* building = Picture(s, group, "Reg_Building", "", palette::kCream);
  Place(building, Pin(kBottomRight).Pivot(kCenter).At(-4, -4).Size(22, 22));
  building->SetShown(false);
  r.Reg_Building = building;
  return group;
}

// The building strip of the player's regions: one cell per usable slot on a dark plate.
ui::Object* LayStrip(ui::Scene& s, RegionScr& r, const ScenarioRegion& data, ui::Object* tokens) {
  const int slots = std::clamp(data.Reg_Build_Count, 2, 3);
  const float width = slots * kSlotPitch + 4;
  ui::Image* strip = TokenPlate(s, tokens, "Strip_" + std::to_string(data.Reg_ID));
  Place(
      strip,
      Pin(kTopLeft).Pivot(kCenter).At(data.strip_at.x, data.strip_at.y).Size(width, kStripHeight));
  r.SH_B_Slots = strip;
  ui::Ref<ui::Image>* marks[] = {&r.SH_B_Slot_1, &r.SH_B_Slot_2, &r.SH_B_Slot_3};
  for (int k = 0; k < 3; ++k) {
    const float x = 5 + k * kSlotPitch;
    if (k < slots) {
      ui::Image* cell = Plate(s, strip, "Cell_" + std::to_string(k + 1), palette::kSlotCell, 6);
      Place(cell, Pin(kLeft).At(x, 0).Size(kSlot, kSlot));
    }
    ui::Image* mark = Picture(s, strip, "SH_B_Slot_" + std::to_string(k + 1), "icons/hammer");
    Place(mark, Pin(kLeft).At(x + 3, 0).Size(kSlot - 6, kSlot - 6));
    *marks[k] = mark;
  }
  return strip;
}

using Ring = std::vector<ui::Vec2>;

// How a kind of movement marker looks: its face, its shape (a circle or rounded square of
// `radius` when none) and its sign, in a kMarker box; the world-state colour its button is tinted
// with at rest, and the region record's link to it.
struct MarkerLook {
  ui::Ref<ui::Button> RegionScr::*link;
  const char* name;
  ui::Color RegionScr::*tint;
  ui::Color face;
  ui::Color ink;
  const char* icon;        // a picture, or
  std::vector<Ring> sign;  // a drawn sign (in a kMarkerIcon box), and
  const char* mark;        // a letter beside it
  Ring shape;
  float radius;
  Word legend;
};

// Each kind of marker has its own shape and colour, so that it reads without telling colours
// apart: a green circle moves, a blue square swaps, a red diamond attacks, a white hexagon warns
// of neutral land and an amber triangle of a neutral army. In the legend's order.
const std::vector<MarkerLook>& MarkerLooks() {
  constexpr float m = kMarker;
  static const Ring diamond = {{m / 2, 0}, {m, m / 2}, {m / 2, m}, {0, m / 2}};
  static const Ring hexagon = {{m / 4, 6},         {3 * m / 4, 6}, {m, m / 2},
                               {3 * m / 4, m - 6}, {m / 4, m - 6}, {0, m / 2}};
  static const Ring triangle = {{m / 2, 2}, {m - 2, m - 8}, {2, m - 8}};
  // Signs drawn in a kMarkerIcon box: an arrow on, two arrows that change places.
  static const std::vector<Ring> arrow = {
      Points({6, 22, 30, 22, 30, 8, 52, 28, 30, 48, 30, 34, 6, 34})};
  static const std::vector<Ring> swap = {
      Points({4, 12, 34, 12, 34, 2, 52, 17, 34, 32, 34, 22, 4, 22}),
      Points({52, 34, 22, 34, 22, 24, 4, 39, 22, 54, 22, 44, 52, 44})};
  constexpr ui::Color kGreen{0.33f, 0.69f, 0.31f, 1}, kBlue{0.23f, 0.48f, 0.84f, 1},
      kRed{0.85f, 0.32f, 0.23f, 1}, kWhite{0.96f, 0.96f, 0.94f, 1},
      kWhiteInk{0.17f, 0.42f, 0.78f, 1}, kAmber{0.95f, 0.71f, 0.19f, 1};
  static const std::vector<Ring> none;
#define ML_MARKER(link) &RegionScr::link, #link
  static const std::vector<MarkerLook> looks = {
      {ML_MARKER(My_Move_Ally), &RegionScr::MyGreen, kGreen, palette::kCream, "", arrow, "", Ring(),
       m / 2, Word::kLegendMove},
      {ML_MARKER(My_Swap_Ally), &RegionScr::MyBlue, kBlue, palette::kCream, "", swap, "", Ring(),
       16, Word::kLegendSwap},
      {ML_MARKER(My_Attack_Enemy), &RegionScr::MyRed, kRed, palette::kCream, "icons/swords", none,
       "", diamond, 0, Word::kLegendAttack},
      {ML_MARKER(My_Move_Neutral), &RegionScr::MyBlue, kWhite, kWhiteInk, "", arrow, "?", hexagon,
       0, Word::kLegendNeutralLand},
      {ML_MARKER(My_Attack_Neutral), &RegionScr::MyBlue, kAmber, palette::kInk, "icons/sword", none,
       "!", triangle, 0, Word::kLegendNeutralArmy},
  };
#undef ML_MARKER
  return looks;
}

// The face, sign and letter of a marker, over `base` (a kMarker square).
void DressMarker(ui::Scene& s, ui::Image* base, const MarkerLook& k) {
  base->corner_radius = k.radius;
  if (!k.shape.empty()) base->polygon = {k.shape};
  ui::Image* face = Plate(s, base, "Face", k.face, k.radius);
  Fill(face);
  if (!k.shape.empty()) face->polygon = {k.shape};
  face->outline = palette::kIronDark;
  face->outline_width = 4;
  // The triangle's sign sits low, in its widest part; a letter moves the sign aside.
  const bool lettered = *k.mark != 0;
  const float dy = k.shape.size() == 3 ? 12 : 0;
  const float size = lettered ? 40 : kMarkerIcon;
  ui::Image* icon =
      *k.icon ? Picture(s, base, "Icon", k.icon, k.ink) : Plate(s, base, "Icon", k.ink, 0);
  icon->polygon = k.sign;
  Place(icon, Pin(kCenter).At(lettered ? -12 : 0, dy).Size(size, size));
  if (!k.sign.empty()) {
    for (auto& ring : icon->polygon) {
      for (ui::Vec2& p : ring) p = {p.x * size / kMarkerIcon, p.y * size / kMarkerIcon};
    }
  }
  if (lettered) {
    ui::Text* letter = Label(s, base, "Mark", k.mark, 44, k.ink);
    Place(letter, Pin(kCenter).At(20, dy).Size(40, kMarkerIcon));
  }
}

// The markers of a region, over its shield. The button's own tint is its state (the rules tint a
// tapped marker pure green); the face over it is what the player sees.
void LayMarkers(ui::Scene& s, GeneralScr& g, RegionScr& r, const ScenarioRegion& data,
                ui::Object* markers, MapFurniture& furniture) {
  for (const MarkerLook& k : MarkerLooks()) {
    ui::Button* b =
        s.Create<ui::Button>(markers, std::string(k.name) + "_" + std::to_string(data.Reg_ID));
    Place(
        b,
        Pin(kTopLeft).Pivot(kCenter).At(data.shield_at.x, data.shield_at.y).Size(kMarker, kMarker));
    b->color = r.*k.tint;
    TabOnMoveScr* target = b->AddRecord<TabOnMoveScr>();
    target->MainScr = &g;
    DressMarker(s, b, k);
    b->SetShown(false);
    r.*k.link = b;
    furniture.markers.emplace_back(b);
  }
}

// While markers are up, a strip at the top says what each kind means; it takes no taps. Each cell
// is as wide as its caption's longest word, so that the strip keeps clear of the army panel even
// on a 4:3 window in Russian.
ui::Image* LayMarkerLegend(ui::Scene& s, bool russian) {
  constexpr float kIcon = 50, kHigh = 112, kType = 18, kSide = 12;
  ui::Image* legend = Plate(s, nullptr, "MarkerLegend", palette::kParchment, 16);
  legend->outline = palette::kWoodDark;
  legend->outline_width = 3;
  float x = kSide;
  for (const MarkerLook& k : MarkerLooks()) {
    const std::string words = Say(k.legend, russian);
    float widest = 0;
    for (size_t from = 0; from <= words.size();) {
      const size_t to = std::min(words.find(' ', from), words.size());
      widest = std::max(widest, TextWidth(words.substr(from, to - from), kType));
      from = to + 1;
    }
    const float cell_width = std::max(96.0f, widest + 16);
    ui::Object* cell = Group(s, legend, std::string("Legend_") + k.name);
    Place(cell, Pin(kLeft).At(x, 0).Size(cell_width, kHigh));
    ui::Image* mark = s.Create<ui::Image>(cell, "Marker");
    Place(mark, Pin(kTop).At(0, 8).Size(kMarker, kMarker));
    mark->rect.scale = {kIcon / kMarker, kIcon / kMarker};
    mark->color = {0, 0, 0, 0};
    DressMarker(s, mark, k);
    ui::Text* caption = Label(s, cell, "Caption", std::string(words), kType);
    Place(caption, Pin(kBottom).At(0, -4).Size(cell_width - 4, 50));
    x += cell_width;
  }
  Place(legend, Pin(kTopLeft).At(180, kMargin).Size(x + kSide, kHigh));
  legend->SetShown(false);
  return legend;
}

// A shape drawn only as its outline, for the coasts (the fills drawn later hide the inner half).
ui::Image* CoastLayer(ui::Scene& s, ui::Object* parent, const std::string& name,
                      const std::vector<std::vector<ui::Vec2>>& rings, ui::Color colour) {
  ui::Image* image = FilledShape(s, parent, name, rings, {0, 0, 0, 0});
  image->outline = colour;
  image->outline_width = 1;
  return image;
}

// Border pieces meet at the corners where three regions touch; a square cap there closes the
// corner. At a coast a piece ends alone and stays square-cut.
void LayBorders(ui::Scene& s, const ScenarioData& data, ui::Object* parent,
                MapFurniture& furniture) {
  std::map<std::pair<float, float>, int> ends;
  for (const ScenarioBorder& b : data.borders) {
    if (b.line.size() < 2) continue;
    ++ends[{b.line.front().x, b.line.front().y}];
    ++ends[{b.line.back().x, b.line.back().y}];
  }
  for (size_t i = 0; i < data.borders.size(); ++i) {
    const ScenarioBorder& b = data.borders[i];
    if (b.line.size() < 2) continue;
    MapLine line;
    line.a = b.a;
    line.b = b.b;
    line.points = b.line;
    line.cap_start = ends[{b.line.front().x, b.line.front().y}] > 1;
    line.cap_end = ends[{b.line.back().x, b.line.back().y}] > 1;
    line.image = FilledShape(s, parent, "Border_" + std::to_string(i));
    furniture.borders.push_back(std::move(line));
  }
}

void LaySeaLinks(ui::Scene& s, const ScenarioData& data, ui::Object* parent,
                 MapFurniture& furniture) {
  const ui::Color colour = data.Look("Sea_Link_Color", {0.96f, 0.97f, 0.98f, 1});
  for (size_t i = 0; i < data.sea_links.size(); ++i) {
    const ScenarioSeaLink& l = data.sea_links[i];
    MapLine line;
    line.a = l.a;
    line.b = l.b;
    line.points = {l.from, l.to};
    line.image =
        FilledShape(s, parent, "SeaLink_" + std::to_string(i), {}, WithAlpha(colour, 0.9f));
    furniture.sea_links.push_back(std::move(line));
  }
}

}  // namespace

std::unique_ptr<MapView> LayMap(ui::Scene& s, GeneralScr& g, const ScenarioData& data) {
  LaySea(s);
  ui::Object* viewport = s.Create(nullptr, "MapViewport");
  Fill(viewport);
  viewport->clip_children = true;
  ui::Object* content = s.Create(viewport, "MapContent");
  // Until the game is loaded and the player's land framed, the whole map above the bar.
  const float fit = (kReferenceHeight - map_look::kBarHeight) / data.map_size.y;
  const float scale = std::clamp(fit, data.Map_Min_Scale, std::max(data.Map_Min_Scale, 1.0f));
  Place(content,
        Pin(kCenter).At(0, -map_look::kBarHeight / 2).Size(data.map_size.x, data.map_size.y));
  content->rect.scale = {scale, scale};
  g.MapContent = content;

  ui::Object* map = Group(s, content, "Map_" + data.scenario);
  MapScr* record = map->AddRecord<MapScr>();
  // The tutorial is played on the Viking map's countries.
  if (data.scenario == "V" || data.scenario == "tutorial") g.Map_V_Prefab = map;
  if (data.scenario == "F1180") g.Map_F1180_Prefab = map;
  if (data.scenario == "R") g.Map_R_Prefab = map;

  MapFurniture furniture;
  // Region names are the map's own, in the language the catalogue is filled in.
  const bool russian = Russian(g);
  // The coasts: a light halo out over the sea, under every land fill.
  ui::Object* coasts = Group(s, map, "Coasts");
  const ui::Color halo = data.Look("Coast_Halo_Color", map_look::kCoastHaloInk);
  std::vector<const std::vector<std::vector<ui::Vec2>>*> shapes;
  if (!data.background.empty()) shapes.push_back(&data.background);
  for (const ScenarioRegion& rd : data.regions) shapes.push_back(&rd.rings);
  for (const auto* rings : shapes) {
    furniture.coast_halos.emplace_back(CoastLayer(s, coasts, "Halo", *rings, halo));
  }
  ui::Object* crossings = Group(s, map, "SeaLinks");
  LaySeaLinks(s, data, crossings, furniture);

  if (!data.background.empty()) {
    ui::Image* land = FilledShape(s, map, "Land", data.background,
                                  data.Look("Background_Land_Color", map_look::kSceneryLand));
    // Drawn, not a flat block: the land beyond the campaign keeps its coasts and frontier as an
    // ink line a shade darker than itself.
    const ui::Color ink = land->color;
    land->outline = {ink.r * kSceneryInk, ink.g * kSceneryInk, ink.b * kSceneryInk, 1};
    land->outline_width = kSceneryLine;
  }

  // Countries: one object each, carrying its relations record as the map data starts it.
  ui::Object* countries = Group(s, map, "Countries");
  countries->SetShown(false);
  for (size_t i = 0; i < data.countries.size(); ++i) {
    ui::Object* country = s.Create(countries, "Country_" + std::to_string(i));
    CountryScr* relations = country->AddRecord<CountryScr>();
    relations->MainScr = &g;
    relations->CountryID = static_cast<int32_t>(i);
    CopyScenarioCountry(data, i, *relations, *record);
    record->Countries_GOB.emplace_back(country);
  }

  ui::Object* regions = Group(s, map, "Regions");
  ui::Object* borders = Group(s, map, "Borders");
  // Over the borders, so that its outline is whole; under the shields and names it lights.
  ui::Image* selection = FilledShape(s, map, "Selection", {}, {1, 0.97f, 0.86f, 0.28f});
  selection->outline = {1, 0.97f, 0.88f, 0.95f};
  selection->SetShown(false);
  furniture.selection = selection;
  // The regions that changed owner this turn are marked here (the turn report fills it).
  furniture.owner_marks = Group(s, map, "OwnerMarks");
  ui::Object* tokens = Group(s, map, "Tokens");
  // Armies over the shields and strips; the movement markers over the armies they stand by, so
  // that a finger reaches each; the names last, so that a name is read whole even beside a marker
  // (they take no taps, and they give way to tokens and armies as they are laid out).
  ui::Object* armies = Group(s, map, "ArmyList");
  ui::Object* markers = Group(s, map, "Markers");
  ui::Object* names = Group(s, map, "Names");
  g.ArmyList = armies;

  for (const ScenarioRegion& rd : data.regions) {
    ui::Image* image = FilledShape(s, regions, "Region_" + std::to_string(rd.Reg_ID), rd.rings);
    image->raycast_target = true;
    RegionScr* r = image->AddRecord<RegionScr>();
    r->MainScr = &g;
    CopyScenarioRegion(data, rd, *r);
    record->Regions_IMG.emplace_back(image);

    const std::string& shown = russian && !rd.name_ru.empty() ? rd.name_ru : rd.name_en;
    ui::Text* name = Label(s, names, "Name_" + std::to_string(rd.Reg_ID), shown,
                           map_look::kNameSize, palette::kRegionName);
    Place(name, Pin(kTopLeft).Pivot(kCenter).At(rd.label_at.x, rd.label_at.y).Size(420, 36));
    name->halo = palette::kHalo;
    name->halo_width = map_look::kNameHalo;
    furniture.names.emplace_back(name);
    r->RegCenter = At(s, tokens, "RegCenter_" + std::to_string(rd.Reg_ID), rd.RegCenter, 0, 0);
    furniture.tokens.emplace_back(LayShield(s, *r, rd, tokens));
    furniture.tokens.emplace_back(LayStrip(s, *r, rd, tokens));
    LayMarkers(s, g, *r, rd, markers, furniture);
  }
  for (size_t i = 0; i < data.regions.size(); ++i) {
    RegionScr* r = record->Regions_IMG[i]->record_as<RegionScr>();
    for (int32_t n : data.regions[i].Neighbors_IMG)
      r->Neighbors_IMG.push_back(record->Regions_IMG[n]);
  }
  LayBorders(s, data, borders, furniture);
  furniture.legend = LayMarkerLegend(s, russian);

  ui::Object* templates = s.Create(nullptr, "Templates");
  templates->SetShown(false);
  LayArmyTemplate(s, g, data, templates);

  auto view = std::make_unique<MapView>(g, data, viewport, std::move(furniture));
  view->Refresh();
  const platform::TouchState* touch = g.screen ? g.screen->services().touch : nullptr;
  if (!g.screen || g.screen->services().watched)
    g.scheduler().Start(WatchMap(view.get(), &g, touch), routines::Kind::kEndless);
  return view;
}

void ConnectRecords(GeneralScr& g, const SharedLinks& shared) {
#define ML_COPY_LINK(T, name) r.name = shared.name;
  // The world state takes its regions from the map only when the screen opens; connect them
  // through the map record.
  const ui::Object* map = g.Map_V_Prefab       ? g.Map_V_Prefab.Get()
                          : g.Map_F1180_Prefab ? g.Map_F1180_Prefab.Get()
                                               : g.Map_R_Prefab.Get();
  const MapScr* record = map ? map->record_as<MapScr>() : nullptr;
  for (const auto& image : record ? record->Regions_IMG : std::vector<ui::Ref<ui::Image>>{}) {
    RegionScr& r = *image->record_as<RegionScr>();
    SHARED_PANEL_LINKS(ML_COPY_LINK)
    REGION_PANEL_LINKS(ML_COPY_LINK)
  }
  // The template carries the shared links into every army copied from it.
  if (ui::Object* token = g.ArmyPrefad.Get()) {
    ArmyScr& r = *token->record_as<ArmyScr>();
    SHARED_PANEL_LINKS(ML_COPY_LINK)
    ARMY_PANEL_LINKS(ML_COPY_LINK)
  }
#undef ML_COPY_LINK
}

}  // namespace layout
