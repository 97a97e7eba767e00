/*
 * Builds a still map out of scene objects, then scales and centres it inside a clipping frame. The
 * land's bounds are measured first, since both the scale and the centring depend on them; the
 * content is fitted next, because the widths of outlines and borders and the size of shields are
 * divided by the resulting scale. The returned picture carries the references, bounds and last
 * fitted size that later fits reuse. A refit changes only the content's scale and position, so
 * strokes and shields then grow or shrink with the map.
 */
#include "layout/map_picture.h"

#include <algorithm>

#include "layout/map_view.h"
#include "layout/screens.h"
#include "layout/widgets.h"

namespace layout {
namespace {

// Borders on screen, in reference pixels, between countries and inside one.
constexpr float kCountryBorder = 2.6f;
constexpr float kInnerBorder = 1.0f;

constexpr float kBackdropZoom = 1.15f;
constexpr float kLandMargin = 0.05f;

float ScaleFor(const MapPicture& p, ui::Vec2 frame) {
  const ui::Vec2 land{p.land_max.x - p.land_min.x, p.land_max.y - p.land_min.y};
  if (land.x <= 0 || land.y <= 0) return 1;
  const float sx = frame.x / land.x, sy = frame.y / land.y;
  switch (p.fit) {
    case MapFit::kCover:
      return std::max(sx, sy);
    case MapFit::kBackdrop:
      return sy * kBackdropZoom;
    case MapFit::kContain:
      break;
  }
  return std::min(sx, sy);
}

// The bounds of every region's shape, widened by a margin of sea.
void FindLand(const ScenarioData& data, MapPicture& p) {
  // Starts inside out, so that the first points set both corners. With no points it stays
  // inverted, and the whole map stands in for the land.
  ScreenBox land{data.map_size, {0, 0}};
  for (const ScenarioRegion& r : data.regions) Grow(land, r.rings);
  ui::Vec2 lo = land.lo, hi = land.hi;
  if (hi.x <= lo.x || hi.y <= lo.y) lo = {0, 0}, hi = data.map_size;
  const float mx = (hi.x - lo.x) * kLandMargin, my = (hi.y - lo.y) * kLandMargin;
  p.land_min = {lo.x - mx, lo.y - my};
  p.land_max = {hi.x + mx, hi.y + my};
}

}  // namespace

MapPicture LayMapPicture(ui::Scene& s, ui::Object* parent, const std::string& name,
                         const ScenarioData& data, MapFit fit, float shield) {
  MapPicture p;
  p.fit = fit;
  p.map_size = data.map_size;
  FindLand(data, p);
  ui::Image* frame = s.Create<ui::Image>(parent, name);
  Fill(frame);
  frame->color = data.Look("Sea_Color", {0.55f, 0.70f, 0.80f, 1});
  frame->clip_children = true;
  p.frame = frame;
  // Tiles for the widest frame the menu lays out (the backdrop at 21:9).
  TileSea(s, frame, 2560, kReferenceHeight);
  // Made after the tiles and beside them in the frame, so the sea lies beneath the map and keeps
  // its size when the map is scaled.
  ui::Object* content = s.Create(frame, "Map");
  Place(content, Pin(kTopLeft).Size(data.map_size.x, data.map_size.y));
  p.content = content;
  FitMapPicture(p);
  // A frame with no size gives a scale of 0, which must not reach the divisions below.
  const float scale = content->rect.scale.x > 0 ? content->rect.scale.x : 1;

  const ui::Color halo = data.Look("Coast_Halo_Color", map_look::kCoastHaloInk);
  // Every halo is laid before any land, so the fills cover whatever part of a halo falls on them,
  // a neighbour's included.
  auto coast = [&](const std::vector<std::vector<ui::Vec2>>& rings) {
    ui::Image* image = FilledShape(s, content, "Coast", rings, {0, 0, 0, 0});
    image->outline = halo;
    image->outline_width = 6 / scale;
  };
  if (!data.background.empty()) coast(data.background);
  for (const ScenarioRegion& r : data.regions) coast(r.rings);
  if (!data.background.empty())
    FilledShape(s, content, "Land", data.background,
                data.Look("Background_Land_Color", map_look::kSceneryLand));

  auto owner_colour = [&](int32_t owner) {
    return owner >= 0 && owner < static_cast<int32_t>(data.countries.size())
               ? data.countries[owner].Countries_Colors
               : data.Look("DeadCountryMainColor", {0.5f, 0.5f, 0.5f, 1});
  };
  for (const ScenarioRegion& r : data.regions)
    FilledShape(s, content, "Region_" + std::to_string(r.Reg_ID), r.rings,
                owner_colour(r.Reg_Owner));

  const ui::Color thin = BorderInk(data, false), thick = BorderInk(data, true);
  for (const ScenarioBorder& b : data.borders) {
    // The ends index the regions directly, so a border naming none is skipped before the lookup.
    if (b.line.size() < 2 || b.a < 0 || b.b < 0 ||
        b.a >= static_cast<int32_t>(data.regions.size()) ||
        b.b >= static_cast<int32_t>(data.regions.size()))
      continue;
    const bool differ = data.regions[b.a].Reg_Owner != data.regions[b.b].Reg_Owner;
    // Map pixels that come out at the wanted width on screen: at scale 0.5, 2.6 becomes 5.2.
    std::vector<ui::Vec2> band =
        LineBand(b.line, (differ ? kCountryBorder : kInnerBorder) / scale, true, true);
    if (!band.empty()) FilledShape(s, content, "Border", {std::move(band)}, differ ? thick : thin);
  }

  if (shield <= 0) return p;
  const float size = shield / scale;
  for (const ScenarioRegion& r : data.regions) {
    if (r.Reg_Owner < 0 || r.Reg_Owner >= static_cast<int32_t>(data.countries.size())) continue;
    const ScenarioCountry& c = data.countries[r.Reg_Owner];
    ui::Image* body = Picture(s, content, "Shield_" + std::to_string(r.Reg_ID),
                              "icons/region_shield", c.Countries_Colors);
    Place(body, Pin(kTopLeft).Pivot(kCenter).At(r.shield_at.x, r.shield_at.y).Size(size, size));
    Fill(Picture(s, body, "Flag", c.Countries_Flags, c.Countries_FlagsColors));
    Fill(Picture(s, body, "Rim", "icons/region_shield_rim"));
  }
  return p;
}

void FitMapPicture(MapPicture& p) {
  ui::Image* frame = p.frame.Get();
  ui::Object* content = p.content.Get();
  if (!frame || !content) return;
  const ui::Vec2 size = frame->LocalSize();
  // The initial size of -1 by -1 matches no real frame, so the first call does the fitting.
  if (size == p.fitted_for) return;
  p.fitted_for = size;
  const float scale = ScaleFor(p, size);
  content->rect.scale = {scale, scale};
  // The land's centre at the frame's centre, without showing past the map's edges where the map
  // is larger than the frame.
  auto place = [scale](float frame_len, float map_len, float centre) {
    const float drawn = map_len * scale;
    const float x = frame_len / 2 - centre * scale;
    // A frame of 1000 over a map drawn 1500 wide allows -500 to 0, so a wanted 300 becomes 0. A
    // smaller map would turn those limits round, which clamp does not allow, so it is only
    // centred.
    return drawn >= frame_len ? std::clamp(x, frame_len - drawn, 0.0f) : x;
  };
  content->rect.position = {place(size.x, p.map_size.x, (p.land_min.x + p.land_max.x) / 2),
                            place(size.y, p.map_size.y, (p.land_min.y + p.land_max.y) / 2)};
}

}  // namespace layout
