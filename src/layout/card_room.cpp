#include "layout/card_room.h"

#include <algorithm>
#include <vector>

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

namespace {

// Puts the card at its spot at full size when it stands whole there inside the room and already
// meets the goals; false (the card untouched) otherwise.
bool StandsWholeAt(ui::Object& card, ui::Vec2 root, const Spot& spot, float pixels) {
  const ui::Vec2 size = card.rect.size;
  const CardRoom room = RoomOverMap(root);
  const float x0 = root.x * spot.anchor.x + spot.offset.x - size.x * spot.pivot.x;
  const float y0 = root.y * spot.anchor.y + spot.offset.y - size.y * spot.pivot.y;
  if (GoalScale(card, pixels) > 1 || x0 < kMargin || x0 + size.x > root.x - kMargin ||
      y0 < room.top || y0 + size.y > room.bottom)
    return false;
  Place(&card, spot.Size(size.x, size.y));
  card.rect.scale = {1, 1};
  return true;
}

}  // namespace

void FitCardInRoom(ui::Object& card, ui::Vec2 root, const Spot& spot, float pixels) {
  const ui::Vec2 size = card.rect.size;
  const CardRoom room = RoomOverMap(root);
  const float grow = GoalScale(card, pixels);
  if (StandsWholeAt(card, root, spot, pixels)) return;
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

std::array<Node, 5> QuestionTable(const QuestionParts& q) {
  constexpr float kWide = 940, kCaption = 36, kGap = 40;
  const auto answer = [&q](std::string_view name, Style style, std::string_view op,
                           std::string_view key) {
    return Part(name, q.answers, style)
        .Size({kStretch, kStretch})
        .Link(name)
        .Op(op)
        .Key(key)
        .Font(kCaption);
  };
  return {Part(q.card, "", Style::kFramedCard, kCardSpot.Size(kWide, 0))
              .Link(q.card)
              .Flows(Column(kPadding, kGap))
              .Hidden(q.hidden),
          Part(q.text, q.card, Style::kBody)
              .Size({kWide - 2 * kPadding - kGap, q.text_high})
              .Key(q.text_key)
              .Link(q.text_link)
              .Font(q.text_type)
              .Before(8),
          Part(q.answers, q.card).Size({kStretch, kTapHigh}).Flows(Row(0, kPadding)),
          answer(q.yes, Style::kDanger, q.yes_op, q.yes_key),
          answer(q.no, Style::kSecondary, q.no_op, q.no_key)};
}

namespace {

// A text's line, over its type size, with a little room under the last.
constexpr float kLineEms = 1.17f, kTextSlackEms = 0.3f;
// A card on a landscape window may grow this much wider than its table, to take fewer lines.
constexpr float kWiderAtMost = 1.25f;
// The scales tried between full size and the goals' least.
constexpr int kScaleSteps = 12;

// The table as laid `wide` reference pixels wide (0: its own width): the parts of the card's width
// narrowed to it, every text at the type it has now and as high as its lines at that width.
std::vector<Node> LaidAt(const Sheet& sheet, std::span<const Node> table, float wide) {
  std::vector<Node> nodes(table.begin(), table.end());
  const float inner = (wide > 0 ? wide : table[0].size.x) - 2 * table[0].flow.padding;
  if (wide > 0) nodes[0].size.x = wide;
  for (size_t i = 1; i < nodes.size(); ++i) {
    Node& n = nodes[i];
    if (wide > 0 && n.parent == table[0].name && n.size.x > inner) n.size.x = inner;
    const auto* text = dynamic_cast<const ui::Text*>(sheet[n.name]);
    if (!text) continue;
    n.font = text->font_size;
    if (wide <= 0 || text->text.empty()) continue;
    const float room = n.size.x > 0 ? n.size.x : inner;
    n.size.y = (WrappedLines(text->text, n.font, room) * kLineEms + kTextSlackEms) * n.font;
  }
  return nodes;
}

}  // namespace

void FitQuestionCard(const Sheet& sheet, std::span<const Node> table, std::span<const Node> low,
                     ui::Vec2 root, float pixels) {
  ui::Object& card = *sheet[table[0].name];
  ArrangeSheet(sheet, LaidAt(sheet, table, 0));
  if (StandsWholeAt(card, root, table[0].spot, pixels)) return;
  const CardRoom room = RoomOverMap(root);
  const float room_wide = root.x - 2 * kMargin;
  // From full size (or what the goals need beyond it) down to the goals' least.
  const float least = LeastGoalScale(card, pixels), most = std::max(1.0f, least);
  const float widest = table[0].size.x * (root.x >= root.y ? kWiderAtMost : 1);
  float scale = 0;
  for (int step = 0; step <= kScaleSteps && scale == 0; ++step) {
    const float s = most - (most - least) * static_cast<float>(step) / kScaleSteps;
    ArrangeSheet(sheet, LaidAt(sheet, table, std::min(widest, room_wide / s)));
    if (card.rect.size.y * s <= room.high()) scale = s;
  }
  if (scale == 0 && !low.empty()) {
    ArrangeSheet(sheet, low);
    scale = std::min({1.0f, room_wide / card.rect.size.x, room.high() / card.rect.size.y});
  }
  // Too low a room for the goals at all: the card keeps inside it.
  if (scale == 0) scale = std::min(room_wide / card.rect.size.x, room.high() / card.rect.size.y);
  const ui::Vec2 laid = card.rect.size;
  Place(&card, Pin(kTop).Pivot(kCenter).At(0, (room.top + room.bottom) / 2).Size(laid.x, laid.y));
  card.rect.scale = {scale, scale};
}

void FitQuestionCard(const Sheet& sheet, std::span<const Node> table, std::span<const Node> low,
                     const ui::Scene& scene) {
  FitQuestionCard(sheet, table, low, scene.root().rect.size, scene.screen_mapping().scale.y);
}

namespace {

constexpr double kClearPoll = 0.05;

struct Rect {
  float x0, y0, x1, y1;
  bool Overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Where an object is drawn, in the root's reference pixels.
Rect InRoot(const ui::Object& o, const ui::Scene& scene) {
  const ui::Transform t = o.WorldTransform(), &frame = scene.screen_mapping();
  const ui::Vec2 a = frame.Inverse(t.Apply({0, 0})), b = frame.Inverse(t.Apply(o.LocalSize()));
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Puts the card, centred, into the largest of the rooms right of, left of and under the warning.
void MoveClear(ui::Object& card, const Rect& warning, const ui::Scene& scene) {
  const ui::Vec2 root = scene.root().rect.size, size = card.rect.size;
  const float bottom = RoomOverMap(root).bottom, pixels = scene.screen_mapping().scale.y;
  const Rect rooms[] = {{warning.x1 + kMargin, kMargin, root.x - kMargin, bottom},
                        {kMargin, kMargin, warning.x0 - kMargin, bottom},
                        {kMargin, warning.y1 + kMargin, root.x - kMargin, bottom}};
  const Rect* best = nullptr;
  float scale = 0;
  for (const Rect& r : rooms) {
    const float s =
        std::min({GoalScale(card, pixels), (r.x1 - r.x0) / size.x, (r.y1 - r.y0) / size.y});
    if (s > scale) {
      scale = s;
      best = &r;
    }
  }
  if (!best) return;
  Place(&card, Pin(kTopLeft)
                   .Pivot(kCenter)
                   .At((best->x0 + best->x1) / 2, (best->y0 + best->y1) / 2)
                   .Size(size.x, size.y));
  card.rect.scale = {scale, scale};
}

}  // namespace

routines::Task KeepCardsClearOfTheWarning(const PanelRegistry* panels, const ui::Scene* scene) {
  for (;;) {
    // It only follows the warning: a poll, which an idle window sleeps past.
    co_await routines::Poll(kClearPoll);
    const ui::Object* pill = scene->root().FindOptionalChild("WarningPill");
    if (!pill || !pill->ShownInHierarchy()) continue;
    const Rect warning = InRoot(*pill, *scene);
    for (size_t i = 0; i < panels->rows().size(); ++i) {
      ui::Object* card = panels->Card(i);
      if (panels->rows()[i].beside_map || !card || !card->ShownInHierarchy()) continue;
      if (card->rect.anchor_min != card->rect.anchor_max || !ui::DrawnAbove(*card, *pill)) continue;
      if (InRoot(*card, *scene).Overlaps(warning)) MoveClear(*card, warning, *scene);
    }
  }
}

}  // namespace layout
