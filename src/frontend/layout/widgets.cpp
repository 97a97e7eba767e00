/*
 * Creates the basic objects of a layout and sets their rectangles. Place and Fill write the two
 * kinds of rectangle, fixed-size and stretched, and the object builders rest on them. FitCards
 * later tells the two kinds apart to shrink cards when the window leaves too little room.
 * OneLineSize picks a font size from an estimated text width, without measuring glyphs.
 */
#include "frontend/layout/widgets.h"

#include <algorithm>

#include "frontend/text_catalogue.h"

namespace layout {

// Both anchors coincide, so the size is absolute and does not follow the parent.
void Place(ui::Object* o, const Spot& spot) {
  o->rect.anchor_min = o->rect.anchor_max = spot.anchor;
  o->rect.pivot = spot.pivot;
  o->rect.position = spot.offset;
  o->rect.size = spot.size;
}

// With the anchors at opposite corners, size is added to the parent's own. Margins of 10 left and
// 20 right give -30, so a parent 200 wide leaves 170.
void Fill(ui::Object* o, float left, float top, float right, float bottom) {
  o->rect.anchor_min = {0, 0};
  o->rect.anchor_max = {1, 1};
  o->rect.pivot = {0, 0};
  o->rect.position = {left, top};
  o->rect.size = {-(left + right), -(top + bottom)};
}

namespace {

constexpr float kCardMargin = 24;

// True after Fill without margins; any margin makes it false.
bool FillsParent(const ui::RectTransform& r) {
  return r.anchor_min == ui::Vec2{0, 0} && r.anchor_max == ui::Vec2{1, 1} &&
         r.position == ui::Vec2{0, 0} && r.size == ui::Vec2{0, 0};
}

// Walks down through full-size layers only, so they all share the root's width. A fixed-size
// raycast target is scaled and not entered, which keeps objects inside it from being scaled twice.
// With width 720, a card 760 wide gets at most (720 - 48) / 760, about 0.88. The scale is
// assigned, not multiplied, so repeated calls do not accumulate, and it never exceeds 1.
void FitCardsIn(ui::Object& layer, float width, float height_scale) {
  for (const auto& child : layer.children()) {
    ui::RectTransform& r = child->rect;
    if (FillsParent(r)) {
      FitCardsIn(*child, width, height_scale);
    } else if (child->raycast_target && r.anchor_min == r.anchor_max && r.size.x > 0 &&
               r.size.y > 0) {
      const float scale = std::min({1.0f, height_scale, (width - 2 * kCardMargin) / r.size.x});
      r.scale = {scale, scale};
    }
  }
}

}  // namespace

void FitCards(ui::Object& root, float room_high, float reference_room_high) {
  // The margins above and below a card do not shrink with it.
  const float reference = reference_room_high - 2 * kCardMargin;
  // A room of 720 against a reference of 1080 gives 672 / 1032, about 0.65.
  const float height_scale = reference > 0 ? (room_high - 2 * kCardMargin) / reference : 1;
  // A room no higher than the two margins would give zero or a negative factor, hence the floor.
  FitCardsIn(root, root.rect.size.x, std::max(height_scale, 0.05f));
}

ui::Object* Group(ui::Scene& scene, ui::Object* parent, const std::string& name) {
  ui::Object* o = scene.Create(parent, name);
  Fill(o);
  return o;
}

ui::Image* Picture(ui::Scene& scene, ui::Object* parent, const std::string& name,
                   const std::string& picture, ui::Color color) {
  ui::Image* image = scene.Create<ui::Image>(parent, name);
  image->picture = picture;
  image->color = color;
  return image;
}

// The raycast flag also marks the card for FitCardsIn, which needs a fixed size from Place as
// well.
ui::Image* Card(ui::Scene& scene, ui::Object* parent, const std::string& name) {
  ui::Image* card = scene.Create<ui::Image>(parent, name);
  card->color = palette::kParchment;
  card->corner_radius = 20;
  card->outline = palette::kParchmentEdge;
  card->outline_width = 4;
  card->raycast_target = true;
  return card;
}

// The inner outline is a child object, so content added to the card later comes after it among the
// children.
ui::Image* BorderedCard(ui::Scene& scene, ui::Object* parent, const std::string& name,
                        float inset) {
  ui::Image* card = Card(scene, parent, name);
  ui::Image* inner = Plate(scene, card, "Inner", palette::kParchment, 14);
  inner->outline = palette::kParchmentEdge;
  inner->outline_width = 2;
  Fill(inner, inset, inset, inset, inset);
  return card;
}

ui::Image* Plate(ui::Scene& scene, ui::Object* parent, const std::string& name, ui::Color color,
                 float radius) {
  ui::Image* plate = scene.Create<ui::Image>(parent, name);
  plate->color = color;
  plate->corner_radius = radius;
  return plate;
}

// Fills its parent by default; callers wanting another spot call Place afterwards.
ui::Text* Label(ui::Scene& scene, ui::Object* parent, const std::string& name,
                const std::string& text, float size, ui::Color color) {
  ui::Text* label = scene.Create<ui::Text>(parent, name);
  label->text = text;
  label->font_size = size;
  label->color = color;
  Fill(label);
  return label;
}

ui::Button* MakeButton(ui::Scene& scene, ui::Object* parent, const std::string& name,
                       const std::string& operation, const std::string& caption, ui::Color color) {
  ui::Button* button = scene.Create<ui::Button>(parent, name);
  button->operation = operation;
  button->color = color;
  button->corner_radius = 14;
  if (!caption.empty()) Label(scene, button, name + "_Text", caption, 30, palette::kCream);
  return button;
}

// The emblem is created between body and rim, with no picture yet; the caller sets one through the
// returned reference. A null emblem leaves that layer out.
ui::Image* Shield(ui::Scene& scene, ui::Object* parent, const std::string& name,
                  ui::Ref<ui::Image>* emblem) {
  ui::Image* body = Picture(scene, parent, name, "icons/region_shield");
  if (emblem) {
    ui::Image* arms = Picture(scene, body, name + "_Ico", "");
    Fill(arms);
    *emblem = arms;
  }
  ui::Image* rim = Picture(scene, body, name + "_Rim", "icons/region_shield_rim");
  Fill(rim);
  return body;
}

// Widths are estimated per letter as a share of the font size, and the widest text decides. In
// UTF-8, lead bytes 0xd0 and 0xd1 begin Cyrillic letters, counted wider than the rest. Four Latin
// letters make 2.48, so a room of 124 allows size 50, unless largest is smaller.
float OneLineSize(float room, std::initializer_list<std::string_view> texts, float largest) {
  float widest = 0;
  for (std::string_view text : texts) {
    float width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      if ((c & 0xc0) == 0x80) continue;  // inside a letter
      width += c == 0xd0 || c == 0xd1 ? 0.72f : 0.62f;
    }
    widest = std::max(widest, width);
  }
  // With no texts, or only empty ones, there is nothing to divide by and largest stands.
  return widest > 0 ? std::min(largest, room / widest) : largest;
}

// Measures both languages, so the size does not depend on which one is shown. The game catalogue
// is searched before the menu's, and a field in neither gets largest.
float OneLineSize(float room, std::string_view field, float largest) {
  if (const GameText* t = FindGameText(field))
    return OneLineSize(room, {t->english, t->russian}, largest);
  if (const MenuText* t = FindMenuText(field))
    return OneLineSize(room, {t->english, t->russian}, largest);
  return largest;
}

}  // namespace layout
