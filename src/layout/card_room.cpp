#include "layout/card_room.h"

#include <algorithm>

#include "layout/campaign_parts.h"
#include "layout/panel_registry.h"
#include "layout/scroll_area.h"
#include "layout/widgets.h"

namespace layout {

float CardTopUnderWarning(ui::Vec2 root) {
  // The warning pill's line and edges, the gap under it, and the width under which it wraps.
  constexpr float kLine = 44, kPillEdge = 22, kGap = 12, kOneLineWidth = 1400;
  return kMargin + (root.x >= kOneLineWidth ? 1 : 2) * kLine + kPillEdge + kGap;
}

ui::Object* FindNamed(ui::Object& in, std::string_view name) {
  for (const auto& child : in.children()) {
    if (child->name == name) return child.get();
    if (ui::Object* found = FindNamed(*child, name)) return found;
  }
  return nullptr;
}

void FitScrollingCard(ui::Object& card, ui::Object& body, float width, float room_high,
                      float body_top, float content_high, float scale) {
  const float high = std::min(room_high, body_top + content_high);
  card.rect.size = {width, high};
  Place(&body, Pin(kTopLeft).At(0, body_top).Size(width, high - body_top));
  body.clip_children = true;
  SetScrollHeight(body, content_high);
  card.rect.scale = {scale, scale};
}

CardRoom RoomOverMap(ui::Vec2 root) {
  return {CardTopUnderWarning(root), root.y - ShapeOfBar(root).ScreenHeight() - kMargin};
}

void FitCardInRoom(ui::Object& card, ui::Vec2 root, const Spot& spot, float pixels) {
  const ui::Vec2 size = card.rect.size;
  const CardRoom room = RoomOverMap(root);
  const float x0 = root.x * spot.anchor.x + spot.offset.x - size.x * spot.pivot.x;
  const float y0 = root.y * spot.anchor.y + spot.offset.y - size.y * spot.pivot.y;
  const float grow = GoalScale(card, pixels);
  if (grow <= 1 && x0 >= kMargin && x0 + size.x <= root.x - kMargin && y0 >= room.top &&
      y0 + size.y <= room.bottom) {
    Place(&card, spot.Size(size.x, size.y));
    card.rect.scale = {1, 1};
    return;
  }
  const float scale =
      std::min({grow, (root.x - 2 * kMargin) / size.x, std::max(room.high(), 1.0f) / size.y});
  Place(&card, Pin(kTop).Pivot(kCenter).At(0, (room.top + room.bottom) / 2).Size(size.x, size.y));
  card.rect.scale = {scale, scale};
}

// The wide card drawn a little smaller still reads; the low one is for a room much lower than it.
constexpr float kLowBelow = 0.75f;

std::span<const Node> ArrangeOverMap(const Sheet& sheet, const CardArrangements& tables,
                                     ui::Vec2 root, float pixels) {
  std::span<const Node> table = tables.wide;
  if (root.x < root.y && !tables.upright.empty()) {
    table = tables.upright;
  } else if (root.x >= root.y && RoomOverMap(root).high() < kLowBelow * tables.wide[0].size.y) {
    table = tables.low;
  }
  ArrangeSheet(sheet, table);
  FitCardInRoom(*sheet[table[0].name], root, tables.wide[0].spot, pixels);
  return table;
}

}  // namespace layout
