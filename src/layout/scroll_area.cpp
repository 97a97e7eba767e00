#include "layout/scroll_area.h"

#include <algorithm>

#include "layout/widgets.h"

namespace layout {
namespace {

constexpr const char* kContentSuffix = "_Content";
constexpr const char* kSignSuffix = "_More";
// The scroll bar: its width, its distance from the viewport's right edge and from its ends, the
// shortest thumb, and the track's faint ink.
constexpr float kBarWide = 12, kBarRight = 16, kBarEnds = 8, kShortestThumb = 40;
constexpr ui::Color kTrack{0.42f, 0.31f, 0.19f, 0.18f};
// As often as the event list's own drag looks at the finger.
constexpr double kPoll = 1.0 / 60;

bool Scrolls(const ui::Object& viewport) {
  const ui::Object* content = ScrollContent(viewport);
  return content && content->rect.size.y > viewport.LocalSize().y + 0.5f;
}

ui::Object* FindArea(const ui::Object& o, ui::Vec2 p) {
  if (!o.shown()) return nullptr;
  // The topmost first: later children are drawn over earlier ones.
  for (auto it = o.children().rbegin(); it != o.children().rend(); ++it) {
    if (ui::Object* found = FindArea(**it, p)) return found;
  }
  if (o.clip_children && ScrollContent(o) && Scrolls(o) && o.Contains(p)) {
    return const_cast<ui::Object*>(&o);
  }
  return nullptr;
}

}  // namespace

ui::Object* MakeScrollArea(ui::Scene& scene, ui::Object* parent, const std::string& name) {
  ui::Object* viewport = scene.Create(parent, name);
  viewport->clip_children = true;
  scene.Create(viewport, name + kContentSuffix);
  return viewport;
}

ui::Object* ScrollContent(const ui::Object& viewport) {
  return viewport.FindOptionalChild(viewport.name + kContentSuffix);
}

void AddScrollSign(ui::Scene& scene, ui::Object& viewport) {
  // A track down the viewport's right margin and the brass thumb of the part in view.
  ui::Image* track = Plate(scene, &viewport, viewport.name + kSignSuffix, kTrack, kBarWide / 2);
  track->rect.anchor_min = {1, 0};
  track->rect.anchor_max = {1, 1};
  track->rect.position = {-kBarRight - kBarWide, kBarEnds};
  track->rect.size = {kBarWide, -2 * kBarEnds};
  ui::Image* thumb = Plate(scene, track, "Thumb", palette::kBrass, kBarWide / 2);
  thumb->outline = palette::kBrassDark;
  thumb->outline_width = 2;
  thumb->rect.anchor_min = {0, 0};
  thumb->rect.anchor_max = {1, 0};
  ScrollBy(viewport, 0);
}

void SetScrollHeight(ui::Object& viewport, float height) {
  ui::Object* content = ScrollContent(viewport);
  if (!content) return;
  content->rect.size = {viewport.rect.size.x, height};
  ScrollBy(viewport, 0);
}

void ScrollBy(ui::Object& viewport, float dy) {
  ui::Object* content = ScrollContent(viewport);
  if (!content) return;
  const float lowest = std::min(0.0f, viewport.LocalSize().y - content->rect.size.y);
  content->rect.position.y = std::clamp(content->rect.position.y + dy, lowest, 0.0f);
  ui::Object* track = viewport.FindOptionalChild(viewport.name + kSignSuffix);
  ui::Object* thumb = track ? track->FindOptionalChild("Thumb") : nullptr;
  if (!thumb) return;
  track->SetShown(lowest < -0.5f);
  const float room = viewport.LocalSize().y - 2 * kBarEnds;
  const float length =
      std::max(kShortestThumb, room * viewport.LocalSize().y / content->rect.size.y);
  const float down = lowest < 0 ? content->rect.position.y / lowest : 0;
  thumb->rect.position = {0, (room - length) * down};
  thumb->rect.size = {0, length};
}

ui::Object* ScrollAreaAt(const ui::Scene& scene, ui::Vec2 screen_point) {
  ui::Object* area = FindArea(scene.root(), screen_point);
  if (!area) return nullptr;
  // Not through a card that lies over it: what a finger hits there is in it or holds it.
  const ui::Object* hit = scene.HitTest(screen_point);
  if (!hit) return area;
  for (const ui::Object* o = hit; o; o = o->parent()) {
    if (o == area) return area;
  }
  for (const ui::Object* o = area; o; o = o->parent()) {
    if (o == hit) return area;
  }
  return nullptr;
}

routines::Task DragScrollAreas(const ui::Scene* scene, const platform::TouchState* touch) {
  ui::Ref<ui::Object> dragged;
  bool elsewhere = false;
  float last_y = 0;
  for (;;) {
    co_await routines::Poll(kPoll);
    if (touch->count != 1) {
      dragged = nullptr;
      elsewhere = false;
      continue;
    }
    const ui::Vec2 p = touch->position[0];
    if (ui::Object* area = dragged.Get()) {
      const float scale = area->WorldTransform().scale.y;
      if (scale != 0) ScrollBy(*area, (p.y - last_y) / scale);
    } else if (!elsewhere) {
      // A gesture that began elsewhere (a pan of the map) never takes a card over.
      dragged = ScrollAreaAt(*scene, p);
      elsewhere = !dragged;
    }
    last_y = p.y;
  }
}

}  // namespace layout
