#include "layout/card_room.h"

#include <algorithm>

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

}  // namespace layout
