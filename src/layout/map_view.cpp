#include "layout/map_view.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

#include "events/event_scr.h"
#include "layout/campaign_parts.h"
#include "layout/map_names.h"
#include "layout/widgets.h"
#include "map/region_scr.h"

namespace layout {
namespace {

// Reference pixels kept free around the centre of a region brought into view: its name, shield
// and army about it.
constexpr float kNewsRoom = 150;

using ui::Vec2;

Vec2 Add(Vec2 a, Vec2 b) {
  return {a.x + b.x, a.y + b.y};
}
Vec2 Sub(Vec2 a, Vec2 b) {
  return {a.x - b.x, a.y - b.y};
}
Vec2 Mul(Vec2 a, float k) {
  return {a.x * k, a.y * k};
}
float Length(Vec2 a) {
  return std::hypot(a.x, a.y);
}
Vec2 Normalized(Vec2 a) {
  const float l = Length(a);
  return l > 0 ? Mul(a, 1 / l) : Vec2{1, 0};
}
// The screen box of a rectangle of this size mapped by this transform.
ScreenBox BoxOnScreen(const ui::Transform& t, Vec2 size) {
  const Vec2 a = t.Apply({0, 0}), b = t.Apply(size);
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}
// The left-hand normal of a direction (screen space, y down).
Vec2 Normal(Vec2 d) {
  return {-d.y, d.x};
}

bool IsWithin(const ui::Object* object, const ui::Object* ancestor) {
  for (; object; object = object->parent()) {
    if (object == ancestor) return true;
  }
  return false;
}

}  // namespace

ui::Color BorderInk(const ScenarioData& data, bool thick) {
  return thick ? WithAlpha(data.Look("Country_Border_Color", {0.11f, 0.071f, 0.039f, 1}), 0.92f)
               : WithAlpha(data.Look("Border_Color", palette::kInk), 0.42f);
}

void TileSea(ui::Scene& s, ui::Object* parent, float w, float h) {
  constexpr float kTile = map_look::kSeaTile;
  for (int row = 0; row * kTile < h; ++row) {
    for (int col = 0; col * kTile < w; ++col) {
      ui::Image* tile = Picture(s, parent, "SeaTile", "ui/sea");
      Place(tile, Pin(kTopLeft).At(col * kTile, row * kTile).Size(kTile, kTile));
    }
  }
}

void PollReading::Add(float v) {
  values_.push_back(std::bit_cast<uint32_t>(v));
}
void PollReading::Add(uint64_t v) {
  values_.push_back(static_cast<uint32_t>(v));
  values_.push_back(static_cast<uint32_t>(v >> 32));
}
void PollReading::Add(ui::Vec2 v) {
  Add(v.x);
  Add(v.y);
}
void PollReading::Add(const ui::Transform& t) {
  Add(t.offset);
  Add(t.scale);
}
void PollReading::Add(const ui::RectTransform& r) {
  for (const ui::Vec2 v : {r.anchor_min, r.anchor_max, r.pivot, r.position, r.size, r.scale})
    Add(v);
}

float ScreenSize::Factor(float scale) const {
  if (scale <= 0) return 1;
  return std::clamp(scale, lo, hi) / scale;
}

std::vector<Vec2> LineBand(const std::vector<Vec2>& line, float width, bool cap_start,
                           bool cap_end) {
  // Points closer than the band is wide would fold the band over itself at sharp turns.
  std::vector<Vec2> p;
  const float keep = width * 0.75f;
  for (size_t i = 0; i < line.size(); ++i) {
    const bool last = i + 1 == line.size();
    if (p.empty() || Length(Sub(line[i], p.back())) >= keep || (last && p.size() == 1)) {
      p.push_back(line[i]);
    } else if (last) {
      p.back() = line[i];
    }
  }
  if (p.size() < 2 || Length(Sub(p.back(), p.front())) == 0) return {};
  const float half = width / 2;
  const size_t n = p.size();
  std::vector<Vec2> dir(n - 1);
  for (size_t i = 0; i + 1 < n; ++i) dir[i] = Normalized(Sub(p[i + 1], p[i]));
  if (cap_start) p.front() = Sub(p.front(), Mul(dir.front(), half));
  if (cap_end) p.back() = Add(p.back(), Mul(dir.back(), half));
  std::vector<Vec2> offset(n);
  for (size_t i = 0; i < n; ++i) {
    if (i == 0 || i + 1 == n) {
      offset[i] = Mul(Normal(dir[i == 0 ? 0 : n - 2]), half);
      continue;
    }
    const Vec2 a = Normal(dir[i - 1]), b = Normal(dir[i]);
    const Vec2 mitre = Normalized(Add(a, b));
    // A sharp corner would throw the mitre far out; past twice the half width it is cut short.
    const float cosine = std::max(mitre.x * b.x + mitre.y * b.y, 0.5f);
    offset[i] = Mul(mitre, half / cosine);
  }
  std::vector<Vec2> ring;
  ring.reserve(2 * n);
  for (size_t i = 0; i < n; ++i) ring.push_back(Add(p[i], offset[i]));
  for (size_t i = n; i-- > 0;) ring.push_back(Sub(p[i], offset[i]));
  return ring;
}

std::vector<std::vector<Vec2>> DashedBand(Vec2 from, Vec2 to, float width, float dash, float gap) {
  std::vector<std::vector<Vec2>> rings;
  const float length = Length(Sub(to, from));
  if (length <= 0 || dash <= 0) return rings;
  const Vec2 d = Normalized(Sub(to, from));
  const Vec2 side = Mul(Normal(d), width / 2);
  const int count = std::max(1, static_cast<int>((length + gap) / (dash + gap)));
  const float drawn = std::min(dash, length);
  // The pattern is centred, so that both ends of the crossing look alike.
  const float used = count * drawn + (count - 1) * gap;
  float at = std::max(0.0f, (length - used) / 2);
  for (int k = 0; k < count; ++k, at += drawn + gap) {
    const Vec2 a = Add(from, Mul(d, at)), b = Add(from, Mul(d, at + drawn));
    rings.push_back({Add(a, side), Add(b, side), Sub(b, side), Sub(a, side)});
  }
  return rings;
}

MapView::MapView(GeneralScr& g, const ScenarioData& data, ui::Ref<ui::Object> viewport,
                 MapFurniture furniture)
    : g_(g), data_(data), viewport_(viewport), furniture_(std::move(furniture)) {
  pre_draw_ = g_.scene().AddPreDraw([this] { Look(); });
}

MapView::~MapView() {
  g_.scene().RemovePreDraw(pre_draw_);
}

void MapView::Look() {
  // Only the eye reads the names and the borders: they follow the map when it is drawn.
  const ui::Object* content = Content();
  if (!content || !viewport_.Get()) return;
  if (content->rect.scale.x != styled_scale_) Refresh();
  RestyleBorders(styled_scale_, false);
  FitRegionNames();
}

float MapView::MinScale() const {
  return g_.Map_Min_Scale > 0 ? g_.Map_Min_Scale : data_.Map_Min_Scale;
}

float MapView::MaxScale() const {
  if (g_.Map_Max_Scale > 0) return g_.Map_Max_Scale;
  const float size = data_.scenario == "F1180" ? data_.Map_F1180_Size
                     : data_.scenario == "R"   ? data_.Map_R_Size
                                               : data_.Map_V_Size;
  return std::max(size, MinScale());
}

float MapView::Scale() const {
  const ui::Object* content = Content();
  return content ? content->rect.scale.x : 1;
}

ui::Vec2 MapView::ToScreen(ui::Vec2 map_point) const {
  const ui::Object* content = Content();
  return content ? content->WorldTransform().Apply(map_point) : map_point;
}

float MapView::ViewportToScreen() const {
  const ui::Object* viewport = viewport_.Get();
  const float s = viewport ? viewport->WorldTransform().scale.x : 1;
  return s != 0 ? s : 1;
}

bool MapView::StartsOnMap(ui::Vec2 screen_point) const {
  const ui::Object* viewport = viewport_.Get();
  if (!viewport || !viewport->ShownInHierarchy()) return false;
  // The event list scrolls under a finger that goes down on it, even between its cards.
  const ui::Object* list = g_.Events_List.Get();
  if (list && list->ShownInHierarchy() && list->Contains(screen_point)) return false;
  const ui::Object* hit = g_.scene().HitTest(screen_point);
  return hit == nullptr || IsWithin(hit, viewport);
}

void MapView::BringIntoView(ui::Vec2 p, ui::Vec2 lo, ui::Vec2 hi) {
  auto shift = [](float v, float a, float b) {
    return a > b ? 0 : v < a ? a - v : v > b ? b - v : 0;
  };
  const Vec2 delta{shift(p.x, lo.x, hi.x), shift(p.y, lo.y, hi.y)};
  if (delta.x == 0 && delta.y == 0) return;
  PanBy(delta);
  Refresh();
}

void MapView::SetPanelCover(const ui::Object* panel) {
  panel_cover_ = panel ? BoxOnScreen(panel->WorldTransform(), panel->LocalSize()) : ScreenBox{};
}

// A panel that opens or closes changes how far the map may go, never where it is: the map
// under the player's finger stays put, and the next pan or zoom keeps to the new bounds.
void MapView::SetRightInset(float inset) {
  right_inset_ = inset;
}

void MapView::SetBottomInset(float inset) {
  bottom_inset_ = inset;
}

bool MapView::OnMap(const ui::Object* hit) const {
  return IsWithin(hit, viewport_.Get());
}

void MapView::FramePlayer() {
  ui::Object* content = Content();
  const ui::Object* viewport = viewport_.Get();
  if (!content || !viewport) return;
  ScreenBox own = kNoBox;
  for (size_t i = 0; i < data_.regions.size(); ++i) {
    const RegionScr* r = g_.Region(static_cast<int32_t>(i));
    if (r && r->Reg_Owner == g_.Player_ID) Grow(own, data_.regions[i].rings);
  }
  if (own.lo.x > own.hi.x) own = {{0, 0}, data_.map_size};  // no land: the whole map
  const Vec2 lo = own.lo, hi = own.hi;
  const Vec2 view = viewport->LocalSize();
  const float bar = BarHeight();
  const float useful_h = view.y - bar;
  const Vec2 extent{std::max(hi.x - lo.x, 1.0f), std::max(hi.y - lo.y, 1.0f)};
  float scale = std::min(0.85f * view.x / extent.x, 0.85f * useful_h / extent.y);
  scale = std::clamp(scale, map_look::kFirstScaleLo, map_look::kFirstScaleHi);
  scale = std::clamp(scale, MinScale(), MaxScale());
  content->rect.scale = {scale, scale};
  Vec2 centre{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
  // Keep the view over the campaign's land where it can: a country on the edge of the map is shown
  // with its neighbours beside it, not with the scenery beyond the map's frontier.
  ScreenBox land = kNoBox;
  for (const ScenarioRegion& region : data_.regions) Grow(land, region.rings);
  const Vec2 half{view.x / scale / 2, useful_h / scale / 2};
  const auto keep_over_land = [](float c, float lo_edge, float hi_edge, float h) {
    return hi_edge - lo_edge <= 2 * h ? (lo_edge + hi_edge) / 2
                                      : std::clamp(c, lo_edge + h, hi_edge - h);
  };
  if (land.lo.x <= land.hi.x) {
    centre = {keep_over_land(centre.x, land.lo.x, land.hi.x, half.x),
              keep_over_land(centre.y, land.lo.y, land.hi.y, half.y)};
  }
  const Vec2 size = content->LocalSize();
  content->rect.position = {-(centre.x - size.x / 2) * scale,
                            -bar / 2 - (centre.y - size.y / 2) * scale};
  framed_ = true;
  Clamp();
  Refresh();
  // Until the first turn is saved the game is new, and its news is the setup's (the landing).
  const ui::Object* list = g_.Events_List.Get();
  if (!list || !g_.screen || g_.store().GetString("SaveAfterTurn") == "YES") return;
  for (const auto& entry : list->children()) {
    const EventScr* event = entry->record_as<EventScr>();
    const RegionScr* place = event && entry->shown() ? g_.Region(event->Place()) : nullptr;
    const ui::Object* centre = place ? place->RegCenter.Get() : nullptr;
    if (!centre) continue;
    Vec2 area_lo, area_hi;
    FreeArea(kNewsRoom, area_lo, area_hi);
    BringIntoView(centre->WorldTransform().Apply({0, 0}), area_lo, area_hi);
    return;
  }
}

void MapView::FreeArea(float room, ui::Vec2& lo, ui::Vec2& hi, bool below_list) const {
  const ui::Transform frame = g_.scene().screen_mapping();
  const Vec2 size = g_.scene().root().rect.size;
  // The event list's cards down the left: the free part lies right of them, or under them.
  Vec2 list_end{0, 0};
  if (const ui::Object* list = g_.Events_List.Get()) {
    for (const auto& entry : list->children()) {
      if (!entry->ShownInHierarchy()) continue;
      const ui::Transform t = entry->WorldTransform();
      const Vec2 end = frame.Inverse(t.Apply(entry->LocalSize()));
      list_end = {std::max(list_end.x, end.x), std::max(list_end.y, end.y)};
    }
  }
  const Vec2 top_left = below_list ? Vec2{0, list_end.y} : Vec2{list_end.x, 0};
  lo = frame.Apply({top_left.x + room, top_left.y + room});
  hi = frame.Apply({size.x - right_inset_ - room, size.y - BarHeight() - bottom_inset_ - room});
}

void MapView::ShowRegion(int32_t region) {
  const RegionScr* r = g_.Region(region);
  const ui::Object* centre = r ? r->RegCenter.Get() : nullptr;
  if (!centre) return;
  Vec2 lo, hi;
  FreeArea(0, lo, hi);
  Hold(ToMap(centre->WorldTransform().Apply({0, 0})), Mul(Add(lo, hi), 0.5f));
  Refresh();
  pointed_ = region;
}

float MapView::BarHeight() const {
  const ui::Object* viewport = viewport_.Get();
  return viewport ? ShapeOfBar(viewport->LocalSize()).ScreenHeight() : map_look::kBarHeight;
}

void MapView::PanBy(ui::Vec2 screen_delta) {
  ui::Object* content = Content();
  if (!content) return;
  const float k = ViewportToScreen();
  content->rect.position = Add(content->rect.position, Mul(screen_delta, 1 / k));
  Clamp();
}

void MapView::ZoomAt(ui::Vec2 screen_point, float scale) {
  ui::Object* content = Content();
  if (!content) return;
  scale = std::clamp(scale, MinScale(), MaxScale());
  const Vec2 under = content->WorldTransform().Inverse(screen_point);
  content->rect.scale = {scale, scale};
  const Vec2 now = content->WorldTransform().Apply(under);
  content->rect.position =
      Add(content->rect.position, Mul(Sub(screen_point, now), 1 / ViewportToScreen()));
  Clamp();
  Refresh();
}

ui::Vec2 MapView::ToMap(ui::Vec2 screen_point) const {
  const ui::Object* content = Content();
  return content ? content->WorldTransform().Inverse(screen_point) : screen_point;
}

void MapView::Hold(ui::Vec2 map_point, ui::Vec2 screen_point) {
  ui::Object* content = Content();
  if (!content) return;
  const Vec2 now = content->WorldTransform().Apply(map_point);
  content->rect.position =
      Add(content->rect.position, Mul(Sub(screen_point, now), 1 / ViewportToScreen()));
  Clamp();
}

void MapView::Wheel(ui::Vec2 screen_point, float notches) {
  // Over a panel, the bar or the pause menu the wheel is not the map's.
  if ((g_.screen && g_.screen->InputBlocked()) || !StartsOnMap(screen_point)) return;
  const float step =
      g_.Map_CloseSizeAdding > 0 ? g_.Map_CloseSizeAdding : data_.Map_CloseSizeAdding;
  ZoomAt(screen_point, Scale() + notches * map_look::kWheelSteps * step);
}

void MapView::Clamp() {
  ui::Object* content = Content();
  const ui::Object* viewport = viewport_.Get();
  if (!content || !viewport) return;
  const Vec2 view = viewport->LocalSize();
  const Vec2 size = content->LocalSize();
  const float scale = content->rect.scale.x;
  // Per axis: a map larger than the view may not leave a gap at either edge of the view (above
  // the bar); a smaller one sits in the middle of it.
  auto fit = [](float position, float view_extent, float useful_extent, float map_extent) {
    const float centre = view_extent / 2;
    float left = centre + position - map_extent / 2;
    if (map_extent <= useful_extent) {
      left = useful_extent / 2 - map_extent / 2;
    } else {
      left = std::clamp(left, useful_extent - map_extent, 0.0f);
    }
    return left - centre + map_extent / 2;
  };
  Vec2& pos = content->rect.position;
  pos.x = fit(pos.x, view.x, std::max(view.x - right_inset_, view.x / 2), size.x * scale);
  // A bottom sheet may leave only a strip of the map above it: the map slides further up.
  const float above_bar = view.y - BarHeight();
  pos.y = fit(pos.y, view.y, std::max(above_bar - bottom_inset_, above_bar / 4), size.y * scale);
  clamped_for_ = view;
  clamped_position_ = pos;
  clamped_scale_ = scale;
}

void MapView::Refresh() {
  ui::Object* content = Content();
  const ui::Object* viewport = viewport_.Get();
  if (!content || !viewport) return;
  const float scale = content->rect.scale.x;
  if (!(viewport->LocalSize() == clamped_for_) || !(content->rect.position == clamped_position_) ||
      scale != clamped_scale_) {
    Clamp();
  }
  if (scale != styled_scale_) Restyle(scale);
  // Armies come and go; each new one is copied from the template, which keeps the current size.
  const ui::Object* armies = g_.ArmyList.Get();
  const size_t count = armies ? armies->children().size() : 0;
  if (count != styled_armies_) {
    const float f = map_look::kTokens.Factor(scale);
    if (armies) {
      for (const auto& token : armies->children()) token->rect.scale = {f, f};
    }
    styled_armies_ = count;
  }
}

void MapView::FitRegionNames() {
  if (name_priority_.size() != furniture_.names.size()) {
    name_priority_.clear();
    for (size_t i = 0; i < furniture_.names.size(); ++i) {
      float area = 0;
      if (i < data_.regions.size()) {
        for (const auto& ring : data_.regions[i].rings) {
          for (size_t k = 0; k < ring.size(); ++k) {
            const ui::Vec2 p = ring[k], q = ring[(k + 1) % ring.size()];
            area += p.x * q.y - q.x * p.y;
          }
        }
      }
      name_priority_.push_back(std::abs(area));
    }
  }
  if (name_home_.size() != furniture_.names.size()) {
    name_home_.clear();
    for (const auto& link : furniture_.names)
      name_home_.push_back(link.Get() ? link.Get()->rect.position : ui::Vec2{});
  }
  // An idle map is asked many times a second: unless something the fit reads changed, the names
  // stand where they are.
  ReadNamesInputs(scratch_);
  if (scratch_ == names_read_) return;
  // Screen boxes of objects that mostly share their parent (the names, the tokens, the armies):
  // each parent's mapping, size and whether it is shown are found once.
  struct Parent {
    const ui::Object* object = nullptr;
    ui::Transform world;
    ui::Vec2 size;
    bool shown = false;
  } parent;
  const auto place = [&parent](const ui::Object& o, ui::Transform& world, ui::Vec2& size) {
    if (o.parent() != parent.object) {
      parent.object = o.parent();
      parent.world = parent.object ? parent.object->WorldTransform() : ui::Transform{};
      parent.size = parent.object ? parent.object->LocalSize() : ui::Vec2{0, 0};
      parent.shown = !parent.object || parent.object->ShownInHierarchy();
    }
    if (parent.object) {
      o.PlaceInParent(parent.world, parent.size, world, size);
    } else {
      world = o.WorldTransform();
      size = o.LocalSize();
    }
    return parent.shown && o.shown();
  };
  const auto box_of = [](const ui::Object& o) {
    return BoxOnScreen(o.WorldTransform(), o.LocalSize());
  };
  std::vector<ScreenBox> obstacles;
  const auto add_obstacle = [&](const ui::Object& o) {
    ui::Transform t;
    ui::Vec2 size;
    if (place(o, t, size)) obstacles.push_back(BoxOnScreen(t, size));
  };
  for (const auto& link : furniture_.tokens) {
    if (const ui::Object* o = link.Get()) add_obstacle(*o);
  }
  if (const ui::Object* armies = g_.ArmyList.Get()) {
    for (const auto& token : armies->children()) add_obstacle(*token);
  }
  // The event list's cards lie over the map's corner: a name under one moves or gives way too.
  if (const ui::Object* list = g_.Events_List.Get(); list && list->parent()) {
    const ScreenBox seen = box_of(*list->parent());
    for (const auto& entry : list->children()) {
      const ScreenBox card = box_of(*entry);
      if (entry->ShownInHierarchy() && card.Overlaps(seen)) obstacles.push_back(card);
    }
  }
  std::vector<ScreenBox> names;
  std::vector<ui::Text*> texts;
  float to_screen = 1;
  for (size_t i = 0; i < furniture_.names.size(); ++i) {
    ui::Text* t = furniture_.names[i].Get();
    texts.push_back(t);
    if (!t) {
      names.push_back({});
      continue;
    }
    t->rect.position = name_home_[i];
    ui::Transform w;
    ui::Vec2 size;
    place(*t, w, size);
    to_screen = w.scale.y;
    names.push_back(NameBox(w.Apply({size.x / 2, size.y / 2}), t->text, name_size_ * w.scale.x,
                            name_halo_ * w.scale.x));
  }
  // A name drawn smaller must stay as large on screen as the names ever get at the widest view.
  const float floor = map_look::kNameSize * map_look::kNames.lo;
  const float scale = Content() ? Content()->rect.scale.x : 1;
  const float smallest = floor / (name_size_ * scale);
  // The same boxes give the same fit: an idle map is asked many times a second.
  NamesFitted& last = names_fitted_;
  if (!(last.smallest == smallest && last.names == names && last.obstacles == obstacles &&
        last.fit.size() == names.size())) {
    last.fit = FitNames(names, name_priority_, obstacles, smallest);
    last.smallest = smallest;
    last.names = std::move(names);
    last.obstacles = std::move(obstacles);
  }
  const std::vector<NameFit>& fit = last.fit;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (ui::Text* t = texts[i]) {
      t->SetShown(fit[i].size > 0);
      if (fit[i].size <= 0) continue;
      t->font_size = name_size_ * fit[i].size;
      t->rect.position.y += fit[i].shift / to_screen;
    }
  }
  // Read after the names were shown or hidden here, so that this fit's own changes are not taken
  // for another's.
  ReadNamesInputs(names_read_);
}

void MapView::ReadNamesInputs(PollReading& r) const {
  // The names, shields and strips are laid out once and re-sized only here with the map's scale:
  // the map's mapping and the names' size stand for their places. The armies move; the event
  // cards scroll and come and go; anything shown, hidden, added or removed moves the scene's tree
  // revision.
  r.Clear();
  r.Add(g_.scene().tree_revision());
  if (const ui::Object* content = Content()) {
    r.Add(content->WorldTransform());
    r.Add(content->LocalSize());
  }
  r.Add(name_size_);
  r.Add(name_halo_);
  if (const ui::Object* armies = g_.ArmyList.Get()) {
    r.Add(armies->WorldTransform());
    for (const auto& token : armies->children()) r.Add(token->rect);
  }
  if (const ui::Object* list = g_.Events_List.Get(); list && list->parent()) {
    // An entry's place on screen follows from the list's mapping and size and its own rectangle:
    // reading those is enough, and cheaper than following every entry up to the root.
    r.Add(list->parent()->WorldTransform());
    r.Add(list->parent()->LocalSize());
    r.Add(list->rect);
    for (const auto& entry : list->children()) r.Add(entry->rect);
  }
}

void MapView::Restyle(float scale) {
  styled_scale_ = scale;
  const float names = map_look::kNames.Factor(scale);
  name_size_ = map_look::kNameSize * names;
  name_halo_ = map_look::kNameHalo * names;
  for (const auto& link : furniture_.names) {
    if (ui::Text* t = link.Get()) {
      t->font_size = name_size_;
      t->halo_width = name_halo_;
    }
  }
  const float tokens = map_look::kTokens.Factor(scale);
  for (const auto& link : furniture_.tokens) {
    if (ui::Object* o = link.Get()) o->rect.scale = {tokens, tokens};
  }
  if (ui::Object* army = g_.ArmyPrefad.Get()) army->rect.scale = {tokens, tokens};
  styled_armies_ = static_cast<size_t>(-1);
  const float markers = map_look::kMarkers.Factor(scale);
  for (const auto& link : furniture_.markers) {
    if (ui::Object* o = link.Get()) o->rect.scale = {markers, markers};
  }
  for (const auto& link : furniture_.coast_halos) {
    if (ui::Image* i = link.Get()) i->outline_width = map_look::kCoastHalo / scale;
  }
  for (MapLine& link : furniture_.sea_links) {
    if (ui::Image* i = link.image.Get(); i && link.points.size() == 2) {
      i->polygon = DashedBand(link.points[0], link.points[1], map_look::kSeaLinkWidth / scale,
                              map_look::kSeaLinkDash / scale, map_look::kSeaLinkGap / scale);
    }
  }
  if (ui::Image* lit = furniture_.selection.Get())
    lit->outline_width = map_look::kSelectionLine / scale;
  RestyleOwnerMarks();
  RestyleBorders(scale, true);
}

void MapView::RestyleOwnerMarks() {
  const ui::Object* marks = furniture_.owner_marks.Get();
  const float scale = Scale();
  if (!marks || scale <= 0) return;
  for (const auto& child : marks->children()) {
    if (auto* mark = dynamic_cast<ui::Image*>(child.get()))
      mark->outline_width = map_look::kOwnerMarkLine / scale;
  }
}

void MapView::FollowMarkers() {
  ui::Image* legend = furniture_.legend.Get();
  if (!legend) return;
  // Asked many times a second: unless a marker was shown or hidden, the map moved or the window
  // changed, the legend stays as it is.
  ReadLegendInputs(*legend, scratch_);
  if (scratch_ == legend_read_) return;
  PlaceLegend(legend);
  ReadLegendInputs(*legend, legend_read_);
}

void MapView::ReadLegendInputs(const ui::Image& legend, PollReading& r) const {
  // The markers are laid out once and re-sized only with the map's scale.
  r.Clear();
  r.Add(g_.scene().tree_revision());
  if (const ui::Object* content = Content()) r.Add(content->WorldTransform());
  r.Add(g_.scene().screen_mapping());
  r.Add(g_.scene().root().rect.size);
  r.Add(BarHeight());
  r.Add(legend.rect.size);
  r.Add(panel_cover_.lo);
  r.Add(panel_cover_.hi);
  r.Add(static_cast<uint64_t>(finger_down_));
}

void MapView::PlaceLegend(ui::Image* legend) {
  const bool any = std::any_of(furniture_.markers.begin(), furniture_.markers.end(),
                               [](const ui::Ref<ui::Object>& m) { return m && m->shown(); });
  const bool appearing = any && !legend->shown();
  if (legend->shown() != any) legend->SetShown(any);
  if (!any) markers_to_bring_ = false;
  if (!any) return;
  // Once as they come up, and never under a finger: a finger down waits the slide until it lifts.
  if (appearing) markers_to_bring_ = true;
  if (markers_to_bring_ && !finger_down_) {
    markers_to_bring_ = false;
    BringMarkersIntoView();
  }
  if (!legend_top_) legend_top_ = legend->rect.position;
  // The markers under the legend if it stood at this place (reference pixels of the view); a
  // place under the open panel is worse than any number of markers, the legend would be hidden.
  const ui::Transform frame = g_.scene().screen_mapping();
  constexpr int kUnderPanel = 1 << 20;
  const auto covered = [&](Vec2 at) {
    const ScreenBox there = BoxOnScreen({frame.Apply(at), frame.scale}, legend->rect.size);
    int count = there.Overlaps(panel_cover_) ? kUnderPanel : 0;
    for (const auto& link : furniture_.markers) {
      const ui::Object* m = link.Get();
      if (m && m->shown() && BoxOnScreen(m->WorldTransform(), m->LocalSize()).Overlaps(there))
        ++count;
    }
    return count;
  };
  const Vec2 top = *legend_top_;
  const float view_height = g_.scene().root().rect.size.y;
  const Vec2 low{top.x, view_height - BarHeight() - top.y - legend->rect.size.y};
  const int on_top = covered(top);
  legend->rect.position = on_top > 0 && covered(low) < on_top ? low : top;
}

void MapView::BringMarkersIntoView() {
  // The army's region first, then its markers nearest first: the map keeps as many of them in the
  // free part of the view as it can hold together, and slides that box into it.
  std::vector<Vec2> points;
  const RegionScr* from = g_.Region(selected_);
  if (const ui::Object* centre = from ? from->RegCenter.Get() : nullptr)
    points.push_back(centre->WorldTransform().Apply({0, 0}));
  const size_t anchors = points.size();
  for (const auto& link : furniture_.markers) {
    const ui::Object* m = link.Get();
    if (!m || !m->shown()) continue;
    const Vec2 size = m->LocalSize();
    points.push_back(m->WorldTransform().Apply({size.x / 2, size.y / 2}));
  }
  if (points.size() == anchors) return;
  if (anchors > 0) {
    const Vec2 at = points.front();
    std::stable_sort(points.begin() + 1, points.end(),
                     [at](Vec2 a, Vec2 b) { return Length(Sub(a, at)) < Length(Sub(b, at)); });
  }
  // Reference pixels kept around a marker, less where the panel leaves only a strip of the map.
  constexpr float kRoom = 70;
  const float room = kRoom * std::abs(g_.scene().screen_mapping().scale.y);
  // The box of the points that fit an area together, nearest first, and how many they are.
  const auto gather = [&](Vec2 lo_, Vec2 hi_, ScreenBox& box) {
    box = kNoBox;
    size_t taken = 0;
    for (size_t i = 0; i < points.size(); ++i) {
      ScreenBox grown = box;
      Grow(grown, points[i]);
      const bool fits =
          grown.hi.x - grown.lo.x <= hi_.x - lo_.x && grown.hi.y - grown.lo.y <= hi_.y - lo_.y;
      // Without a region to keep, the markers' middle goes to the area's middle when they cannot
      // all fit; the region itself is always kept.
      if (fits || i == 0 || anchors == 0) {
        box = grown;
        taken += fits ? 1 : 0;
      }
    }
    return taken;
  };
  // Right of the event list or under it, whichever holds more of them.
  Vec2 lo, hi;
  ScreenBox box;
  size_t best = 0;
  for (const bool below_list : {false, true}) {
    Vec2 area_lo, area_hi;
    FreeArea(0, area_lo, area_hi, below_list);
    for (auto [a, b] : {std::pair{&area_lo.x, &area_hi.x}, std::pair{&area_lo.y, &area_hi.y}}) {
      const float keep = std::clamp((*b - *a) / 4, 0.0f, room);
      *a += keep;
      *b -= keep;
    }
    ScreenBox there;
    const size_t taken = gather(area_lo, area_hi, there);
    if (below_list && taken <= best) continue;
    best = taken;
    lo = area_lo;
    hi = area_hi;
    box = there;
  }
  // Along each axis: into the free area when the box fits it, else its middle to the area's.
  const auto shift = [](float a, float b, float lo_, float hi_) {
    if (b - a > hi_ - lo_) return (lo_ + hi_) / 2 - (a + b) / 2;
    return a < lo_ ? lo_ - a : b > hi_ ? hi_ - b : 0.0f;
  };
  const Vec2 delta{shift(box.lo.x, box.hi.x, lo.x, hi.x), shift(box.lo.y, box.hi.y, lo.y, hi.y)};
  if (delta.x == 0 && delta.y == 0) return;
  PanBy(delta);
  Refresh();
}

void MapView::Select(int32_t region) {
  ui::Image* lit = furniture_.selection.Get();
  if (!lit || region == selected_) return;
  const RegionScr* r = g_.Region(region);
  const ui::Image* land = r ? dynamic_cast<const ui::Image*>(r->owner()) : nullptr;
  selected_ = land ? region : -1;
  lit->SetShown(land != nullptr);
  if (land) lit->polygon = land->polygon;
}

void MapView::RestyleBorders(float scale, bool all) {
  // The owners, looked up once: the map's poll asks many times a second whether any changed, so
  // an unchanged map is told from the kept list in place, allocating nothing.
  const size_t count = static_cast<size_t>(std::max(0, g_.RegionCount()));
  const auto owner_now = [this](size_t i) {
    const RegionScr* r = g_.Region(static_cast<int32_t>(i));
    return r ? r->Reg_Owner : -1;
  };
  bool same = !all && border_owners_.size() == count;
  for (size_t i = 0; same && i < count; ++i) same = border_owners_[i] == owner_now(i);
  if (same) return;
  border_owners_.resize(count);
  for (size_t i = 0; i < count; ++i) border_owners_[i] = owner_now(i);
  const std::vector<int32_t>& owners = border_owners_;
  auto owner = [&owners](int32_t region) {
    return region >= 0 && static_cast<size_t>(region) < owners.size()
               ? owners[static_cast<size_t>(region)]
               : -1;
  };
  const ui::Color thin = BorderInk(data_, false), thick = BorderInk(data_, true);
  for (MapLine& line : furniture_.borders) {
    ui::Image* image = line.image.Get();
    if (!image) continue;
    const bool differ = owner(line.a) != owner(line.b);
    if (!all && differ == line.thick && !image->polygon.empty()) continue;
    line.thick = differ;
    const float width = (differ ? map_look::kThickBorder : map_look::kThinBorder) / scale;
    std::vector<Vec2> band = LineBand(line.points, width, line.cap_start, line.cap_end);
    image->polygon.clear();
    if (!band.empty()) image->polygon.push_back(std::move(band));
    image->color = differ ? thick : thin;
  }
}

routines::Task WatchMap(MapView* view, GeneralScr* g, const platform::TouchState* touch) {
  enum class Finger { kNone, kMaybe, kPanning, kPinching, kIgnored };
  Finger finger = Finger::kNone;
  Vec2 start, last;
  Vec2 pinched;  // the map point that stays between the two fingers while they zoom
  for (;;) {
    if (finger == Finger::kPinching) {
      // Frame waits resume after the timed ones: the zoom's step of this frame is already taken
      // when the map is put back under the fingers, so no frame shows it scaled off them.
      co_await routines::Wait(0);
    } else {
      co_await routines::Poll(map_look::kPoll);
    }
    if (!view->framed() && g->DataLoadedBool) view->FramePlayer();
    const int count = touch ? touch->count : 0;
    const bool blocked = g->screen && g->screen->InputBlocked();
    view->SetFingerDown(count > 0);
    if (count == 0) {
      finger = Finger::kNone;
    } else if (count == 2 && !blocked && finger != Finger::kIgnored) {
      // The zoom routine steps the scale; the map follows the fingers' midpoint, so that what
      // was between them stays there and two fingers moving together carry the map along.
      const Vec2 mid = Mul(Add(touch->position[0], touch->position[1]), 0.5f);
      if (finger != Finger::kPinching) {
        view->Refresh();  // the map as drawn, kept in the window, is what the fingers hold
        pinched = view->ToMap(mid);
        finger = view->StartsOnMap(mid) || finger == Finger::kPanning ? Finger::kPinching
                                                                      : Finger::kIgnored;
      } else {
        view->Hold(pinched, mid);
      }
    } else if (count > 2 && finger == Finger::kPinching) {
      // A third finger: the pinch waits, as the zoom does.
    } else if (count > 1 || blocked || finger == Finger::kPinching) {
      // A pinch, or the computer's turn: this gesture moves nothing until every finger is up.
      finger = Finger::kIgnored;
    } else {
      const Vec2 p = touch->position[0];
      // As far as a tap may wander (the window's tap slop), the map stays put.
      const ui::Scene& scene = g->scene();
      const float pixels_high = scene.screen_mapping().scale.y * scene.root().rect.size.y;
      const float slop = std::max(8.0f, 0.012f * pixels_high);
      switch (finger) {
        case Finger::kNone:
          start = p;
          finger = view->StartsOnMap(p) ? Finger::kMaybe : Finger::kIgnored;
          break;
        case Finger::kMaybe:
          if (Length(Sub(p, start)) > slop) {
            view->PanBy(Sub(p, start));
            last = p;
            finger = Finger::kPanning;
          }
          break;
        case Finger::kPanning:
          view->PanBy(Sub(p, last));
          last = p;
          break;
        case Finger::kPinching:
        case Finger::kIgnored:
          break;
      }
    }
    view->Refresh();
  }
}

}  // namespace layout
