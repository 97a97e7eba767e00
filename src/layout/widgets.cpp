/*
 * Builds and places the objects that layouts are made of, and measures text before it is drawn.
 * The creating helpers make an object under its parent and set its look; some also stretch it with
 * Fill, while the others leave its rect to the caller, who can set it with Place. FitCards then
 * walks the built tree and shrinks the cards, which it knows by the single anchor point Place
 * writes and the raycast_target flag Card sets. All measuring goes through Ems, so caption sizes,
 * wrapping and the centring in MarkClose agree.
 */
#include "layout/widgets.h"

#include <algorithm>

#include "frontend/text_catalogue.h"
#include "frontend/text_width.h"

namespace layout {

void Place(ui::Object* o, const Spot& spot) {
  o->rect.anchor_min = o->rect.anchor_max = spot.anchor;
  o->rect.pivot = spot.pivot;
  o->rect.position = spot.offset;
  o->rect.size = spot.size;
}

// With the anchors on opposite corners, size is what is added to the parent's size, so the margins
// go in negated. Margins of 54, 4, 8 and 4 give position (54, 4) and size (-62, -8): in a parent
// of 200 x 60 the object covers 138 x 52.
void Fill(ui::Object* o, float left, float top, float right, float bottom) {
  o->rect.anchor_min = {0, 0};
  o->rect.anchor_max = {1, 1};
  o->rect.pivot = {0, 0};
  o->rect.position = {left, top};
  o->rect.size = {-(left + right), -(top + bottom)};
}

namespace {

constexpr float kCardMargin = 24;

// True only for a stretch without margins; a layer filled with any margin is not searched for
// cards.
bool FillsParent(const ui::RectTransform& r) {
  return r.anchor_min == ui::Vec2{0, 0} && r.anchor_max == ui::Vec2{1, 1} &&
         r.position == ui::Vec2{0, 0} && r.size == ui::Vec2{0, 0};
}

void FitCardsIn(ui::Object& layer, float width, float height_scale) {
  for (const auto& child : layer.children()) {
    ui::RectTransform& r = child->rect;
    if (FillsParent(r)) {
      // The layer is as wide as its parent, so the same width holds inside it. The children of a
      // card are not visited, since they belong to the card.
      FitCardsIn(*child, width, height_scale);
    } else if (child->raycast_target && r.anchor_min == r.anchor_max && r.size.x > 0 &&
               r.size.y > 0) {
      // The tightest of the three limits wins, and 1 keeps a card from growing. A card 1400 wide
      // in a width of 1000 gets at most (1000 - 48) / 1400 = 0.68. The scale is assigned, not
      // multiplied, so calling again after a resize starts afresh.
      const float scale = std::min({1.0f, height_scale, (width - 2 * kCardMargin) / r.size.x});
      r.scale = {scale, scale};
    }
  }
}

}  // namespace

void FitCards(ui::Object& root, float room_high, float reference_room_high) {
  // The margins above and below a card do not shrink with it.
  const float reference = reference_room_high - 2 * kCardMargin;
  // With a reference room of 952 and a real one of 500 this is 452 / 904 = 0.5. A reference no
  // higher than its margins gives 1, so height sets no limit.
  const float height_scale = reference > 0 ? (room_high - 2 * kCardMargin) / reference : 1;
  // The floor keeps the height factor positive when the room is smaller than the margins.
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

ui::Image* FilledPicture(ui::Scene& scene, ui::Object* parent, const std::string& name,
                         const std::string& picture) {
  ui::Image* image = Picture(scene, parent, name, picture);
  Fill(image);
  return image;
}

ui::Image* FilledShape(ui::Scene& scene, ui::Object* parent, const std::string& name,
                       std::vector<std::vector<ui::Vec2>> rings, ui::Color color) {
  ui::Image* image = scene.Create<ui::Image>(parent, name);
  Fill(image);
  image->polygon = std::move(rings);
  image->color = color;
  return image;
}

std::vector<ui::Vec2> Points(std::initializer_list<float> xy) {
  std::vector<ui::Vec2> ring;
  // Takes two numbers a step and drops an unpaired last one: five numbers make two points.
  for (const float* p = xy.begin(); p + 1 < xy.end(); p += 2) ring.push_back({p[0], p[1]});
  return ring;
}

ui::Image* Card(ui::Scene& scene, ui::Object* parent, const std::string& name) {
  ui::Image* card = scene.Create<ui::Image>(parent, name);
  card->color = palette::kParchment;
  card->corner_radius = 20;
  card->outline = palette::kParchmentEdge;
  card->outline_width = 4;
  // FitCards also looks for this flag, so a card without it would keep its full size on a small
  // window.
  card->raycast_target = true;
  return card;
}

ui::Image* Plate(ui::Scene& scene, ui::Object* parent, const std::string& name, ui::Color color,
                 float radius) {
  ui::Image* plate = scene.Create<ui::Image>(parent, name);
  plate->color = color;
  plate->corner_radius = radius;
  return plate;
}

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

// The emblem and the rim are stretched children of the body, so placing the returned body places
// the whole shield.
ui::Image* Shield(ui::Scene& scene, ui::Object* parent, const std::string& name,
                  ui::Ref<ui::Image>* emblem) {
  ui::Image* body = Picture(scene, parent, name, "icons/region_shield");
  if (emblem) {
    *emblem = FilledPicture(scene, body, name + "_Ico", "");
  }
  FilledPicture(scene, body, name + "_Rim", "icons/region_shield_rim");
  return body;
}

namespace {

// A caption's width in type sizes, a little over the font's own so that hinting never tips it
// over its room.
float Ems(std::string_view text) {
  return BoldLineEms(text) * 1.04f;
}

// The widest of a catalogue label's two languages, in type sizes (0 for an unknown field).
float WidestEms(std::string_view field) {
  if (const GameText* t = FindGameText(field)) return std::max(Ems(t->english), Ems(t->russian));
  if (const MenuText* t = FindMenuText(field)) return std::max(Ems(t->english), Ems(t->russian));
  return 0;
}

}  // namespace

float TextWidth(std::string_view text, float size) {
  return Ems(text) * size;
}

int WrappedLines(std::string_view text, float size, float room) {
  int lines = 1;
  float used = 0;
  const float space = TextWidth(" ", size);
  while (!text.empty()) {
    const size_t end = text.find_first_of(" \n");
    const std::string_view word = text.substr(0, end);
    const float width = TextWidth(word, size);
    // A word too wide for the room is not split: at the start of a line it stays there and counts
    // as one line.
    if (used > 0 && used + space + width > room) {
      ++lines;
      used = width;
    } else {
      used += (used > 0 ? space : 0) + width;
    }
    // Must come before text[end] and end + 1: npos is no valid index, and adding 1 to it wraps to
    // 0.
    if (end == std::string_view::npos) break;
    if (text[end] == '\n') {
      ++lines;
      used = 0;
    }
    text.remove_prefix(end + 1);
  }
  return lines;
}

float OneLineSize(float room, std::initializer_list<std::string_view> texts, float largest) {
  float widest = 0;
  for (std::string_view text : texts) widest = std::max(widest, Ems(text));
  // Widths grow in proportion to the type size, so one division finds it: 10 type sizes in 300
  // pixels allow 30. Text without width takes the largest size, which also avoids dividing by
  // zero.
  return widest > 0 ? std::min(largest, room / widest) : largest;
}

// Reads the button's size and the caption's font_size, so both must be set before this call.
void MarkClose(ui::Scene& scene, ui::Button* close, ui::Color ink, std::string_view field) {
  // The cast also gives null when the object of that name is not an image; a new image is then
  // made.
  auto* cross = dynamic_cast<ui::Image*>(close->FindOptionalChild(close->name + "_Icon"));
  if (!cross) cross = scene.Create<ui::Image>(close, close->name + "_Icon");
  // The points run from 8 to 36 both ways, so the cross is centred on 22, the middle of its 44
  // pixel square.
  cross->polygon = {Points({8,  14, 14, 8,  22, 16, 30, 8,  36, 14, 28, 22,
                            36, 30, 30, 36, 22, 28, 14, 36, 8,  30, 16, 22})};
  cross->color = ink;
  ui::Text* text = close->FindText();
  if (!text) return;
  // The cross and the caption go together, centred for the longer of the two languages.
  constexpr float kCross = 44, kSpace = 10;
  const float width = close->LocalSize().x;
  // The 24 held back is 12 for each side, the least left margin below. On a button 508 wide a
  // caption of 120 puts the cross at (508 - 54 - 120) / 2 = 167 and the text at 221. An unknown
  // field counts as 0, which centres the cross and its gap alone.
  const float caption = std::min(WidestEms(field) * text->font_size, width - kCross - kSpace - 24);
  const float left = std::max(12.0f, (width - kCross - kSpace - caption) / 2);
  Place(cross, Pin(kLeft).At(left, 0).Size(kCross, kCross));
  Fill(text, left + kCross + kSpace, 4, 8, 4);
  text->align = ui::TextAlign::kLeft;
}

float OneLineSize(float room, std::string_view field, float largest, bool russian) {
  std::string_view text;
  if (const GameText* t = FindGameText(field)) text = russian ? t->russian : t->english;
  if (const MenuText* t = FindMenuText(field)) text = russian ? t->russian : t->english;
  // The braces choose the overload that takes a list of texts; a bare view would be looked up as a
  // field name.
  return OneLineSize(room, {text}, largest);
}

std::string Say(Word word, bool russian) {
  return std::string(TextOf(word).Text(russian ? TextLanguage::kRussian : TextLanguage::kEnglish));
}

std::string English(std::string_view field) {
  if (const GameText* t = FindGameText(field)) return std::string(t->english);
  if (const MenuText* t = FindMenuText(field)) return std::string(t->english);
  return {};
}

// Uses the wider of the two languages, so the size stays the same when the language changes.
float OneLineSize(float room, std::string_view field, float largest) {
  const float widest = WidestEms(field);
  return widest > 0 ? std::min(largest, room / widest) : largest;
}

}  // namespace layout
