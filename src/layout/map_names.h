// Region names that give way: where two names, or a name and a shield, a building strip or an army,
// would cover each other on screen, the name of the smaller region moves a line up or down, then is
// drawn smaller, and is hidden when even that does not clear. The larger region keeps its name
// where it is; nothing ever covers a name.
#pragma once

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/ui.h"

namespace layout {

// An axis-aligned box on screen.
struct ScreenBox {
  ui::Vec2 lo, hi;
  bool Overlaps(const ScreenBox& o) const {
    return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y;
  }
  // The box scaled about its centre.
  ScreenBox Scaled(float f) const;
  friend bool operator==(const ScreenBox&, const ScreenBox&) = default;
};

// A box that holds no point yet, and a box grown to take in a point or every point of rings.
inline constexpr ScreenBox kNoBox{
    {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
    {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
inline void Grow(ScreenBox& box, ui::Vec2 p) {
  box.lo = {std::min(box.lo.x, p.x), std::min(box.lo.y, p.y)};
  box.hi = {std::max(box.hi.x, p.x), std::max(box.hi.y, p.y)};
}
inline void Grow(ScreenBox& box, const std::vector<std::vector<ui::Vec2>>& rings) {
  for (const auto& ring : rings) {
    for (const ui::Vec2& p : ring) Grow(box, p);
  }
}

// How a name is drawn: at full size, smaller, or not at all.
inline constexpr float kNameShrunk = 0.8f;
// The air, in lines, a name keeps from every other name, beside and above it: two names closer
// than that read as one ("Mide Dublin") or as one name on two lines. A name moved a line moves by
// its height and that air.
inline constexpr float kNameAir = 0.5f;

// The box a name takes on screen at this font size and halo, centred on `centre`: its letters'
// widths in the map font, with half the halo added round.
ScreenBox NameBox(ui::Vec2 centre, std::string_view utf8, float font_size, float halo);

// Where a name is drawn: its size factor (1, kNameShrunk, or 0 when hidden) and its shift down, in
// screen pixels (negative: up).
struct NameFit {
  float size = 0;
  float shift = 0;
};

// For every name (its box at full size and its priority, larger first), where it is drawn. A name
// must clear every obstacle, and every name kept before it by kNameAir. Names are drawn smaller
// only where that keeps them at `smallest` of their size or more (the names' floor of legibility).
std::vector<NameFit> FitNames(const std::vector<ScreenBox>& names,
                              const std::vector<float>& priority,
                              const std::vector<ScreenBox>& obstacles, float smallest);

}  // namespace layout
