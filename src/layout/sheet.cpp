#include "layout/sheet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

namespace layout {
namespace {

// What a style token makes: the object's kind and look.
struct Look {
  enum class Kind { kGroup, kImage, kPicture, kText, kButton } kind;
  ui::Color color{1, 1, 1, 1};
  ui::Color ink{0, 0, 0, 1};  // a button's caption, a text's colour
  float radius = 0;           // negative: a disc (half the node's shorter side)
  ui::Color rim{0, 0, 0, 0};
  float rim_width = 0;
  float font = 0;
  bool blocks = false;  // takes taps away from what lies under it
};

constexpr float kDisc = -1;
// A title band's darker red edge; the pale and the brown boxes.
constexpr ui::Color kBandEdge{0.49f, 0.14f, 0.08f, 1};
constexpr ui::Color kWell{1, 1, 1, 0.22f};
constexpr ui::Color kTray{0.42f, 0.31f, 0.19f, 0.08f};
// The light on a brass button's upper half.
constexpr ui::Color kShine{palette::kBrassLight.r, palette::kBrassLight.g, palette::kBrassLight.b,
                           0.55f};
// The inner border of a framed card, this far inside its edge.
constexpr float kFrameInset = 12;

Look LookOf(Style style) {
  using K = Look::Kind;
  using namespace palette;
  switch (style) {
    case Style::kGroup:
      return {K::kGroup};
    case Style::kVeil:
      return {.kind = K::kImage, .color = kVeil, .blocks = true};
    case Style::kMenuCard:
      return {.kind = K::kImage,
              .color = kParchment,
              .radius = 20,
              .rim = kWoodDark,
              .rim_width = 6,
              .blocks = true};
    case Style::kCard:
    case Style::kFramedCard:
      return {.kind = K::kImage,
              .color = kParchment,
              .radius = 20,
              .rim = kParchmentEdge,
              .rim_width = 4,
              .blocks = true};
    case Style::kEmblem:
      return {
          .kind = K::kImage, .color = kBrass, .radius = kDisc, .rim = kBrassDark, .rim_width = 3};
    case Style::kWarningSign:
      return {.kind = K::kImage,
              .color = kWarning,
              .radius = kDisc,
              .rim = kWarningEdge,
              .rim_width = 5};
    case Style::kBand:
      return {.kind = K::kImage, .color = kWarRed, .radius = 18, .rim = kBandEdge, .rim_width = 3};
    case Style::kWell:
      return {
          .kind = K::kImage, .color = kWell, .radius = 14, .rim = kParchmentEdge, .rim_width = 2};
    case Style::kTray:
      return {
          .kind = K::kImage, .color = kTray, .radius = 14, .rim = kParchmentEdge, .rim_width = 2};
    case Style::kPlate:
      return {.kind = K::kImage, .color = kPlateStrong, .radius = 14};
    case Style::kDivider:
      return {.kind = K::kImage, .color = kDivider, .radius = 1};
    case Style::kPicture:
      return {.kind = K::kPicture};
    case Style::kInk:
      return {.kind = K::kImage, .color = kInk};
    case Style::kShine:
      return {.kind = K::kImage, .color = kShine, .radius = 10};
    case Style::kPrimary:
      return {K::kButton, kBrass, kInk, 14, kIronDark, 2, 30};
    case Style::kSecondary:
      return {K::kButton, kButtonWood, kCream, 14, kIronDark, 2, 30};
    case Style::kDanger:
      return {K::kButton, kWarRed, kCream, 14, kIronDark, 2, 30};
    case Style::kGift:
      return {K::kButton, kGiftGreen, kCream, 14, kIronDark, 2, 30};
    case Style::kQuiet:
      return {K::kButton, kParchment, kInk, 14, kInk, 2, 30};
    case Style::kHeading:
      return {.kind = K::kText, .ink = kInk, .font = 48};
    case Style::kBody:
      return {.kind = K::kText, .ink = kInk, .font = 38};
    case Style::kCaption:
      return {.kind = K::kText, .ink = kCaption, .font = 24};
    case Style::kFigure:
      return {.kind = K::kText, .ink = kInk, .font = 46};
    case Style::kNote:
      return {.kind = K::kText, .ink = kCaption, .font = 28};
  }
  return {K::kGroup};
}

// A caption with a catalogue key is laid out with the catalogue's English, which it keeps in a
// language the catalogue does not have.
std::string Caption(const Node& n) {
  if (!n.text.empty() || n.key.empty()) return std::string(n.text);
  const std::string english = English(n.key);
  return english.empty() ? std::string(n.key) : english;
}

ui::Object* Make(ui::Scene& s, ui::Object* parent, const Node& n, Labels& labels) {
  Look look = LookOf(n.style);
  if (n.tint) (look.kind == Look::Kind::kText ? look.ink : look.color) = *n.tint;
  if (n.rim) look.rim = *n.rim;
  if (n.rim_width > 0) look.rim_width = n.rim_width;
  if (n.radius > 0) look.radius = n.radius;
  // A veil that runs an operation is one big button: a tap beside what it veils runs it.
  if (n.style == Style::kVeil && !n.op.empty()) look.kind = Look::Kind::kButton;
  const std::string name(n.name);
  const float font = n.font > 0 ? n.font : look.font;
  ui::Object* made = nullptr;
  ui::Text* caption = nullptr;
  switch (look.kind) {
    case Look::Kind::kGroup:
      made = s.Create(parent, name);
      break;
    case Look::Kind::kImage: {
      ui::Image* image = Plate(s, parent, name, look.color, look.radius);
      if (n.shape) image->polygon = *n.shape;
      made = image;
      break;
    }
    case Look::Kind::kPicture:
      made = Picture(s, parent, name, std::string(n.picture), look.color);
      break;
    case Look::Kind::kText:
      made = caption = Label(s, parent, name, Caption(n), font, look.ink);
      caption->align = n.align;
      caption->bold = n.style != Style::kNote;
      break;
    case Look::Kind::kButton: {
      ui::Button* b = MakeButton(s, parent, name, std::string(n.op), Caption(n), look.color);
      b->corner_radius = look.radius;
      caption = b->FindText();
      if (caption) {
        caption->font_size = font;
        caption->color = look.ink;
        const Inset& m = n.caption_inset;
        Fill(caption, m.left, m.top, m.right, m.bottom);
      }
      made = b;
      break;
    }
  }
  if (auto* image = dynamic_cast<ui::Image*>(made)) {
    image->outline = look.rim;
    image->outline_width = look.rim_width;
    if (n.radius > 0) image->corner_radius = n.radius;
  }
  made->raycast_target = made->raycast_target || look.blocks;
  if (n.style == Style::kFramedCard) {
    ui::Image* inner = Plate(s, made, "Inner", palette::kParchment, 14);
    inner->outline = palette::kParchmentEdge;
    inner->outline_width = 2;
    Fill(inner, kFrameInset, kFrameInset, kFrameInset, kFrameInset);
  }
  if (n.style == Style::kMenuCard) {
    ui::Image* inner = Plate(s, made, "Inner", {0, 0, 0, 0}, 14);
    inner->outline = palette::kDivider;
    inner->outline_width = 2;
    Fill(inner, kFrameInset, kFrameInset, kFrameInset, kFrameInset);
  }
  if (caption && !n.key.empty()) labels.emplace_back(std::string(n.key), caption);
  if (n.hidden) made->SetShown(false);
  return made;
}

bool Flows(const Node& n) {
  return n.flow.kind != Flow::Kind::kNone;
}

// The length a flowing child takes along its parent's flow, and across it.
float Along(const Flow& f, ui::Vec2 size) {
  return f.kind == Flow::Kind::kRow ? size.x : size.y;
}

// What a hugging node needs along its flow for its children (stretching children count as none).
float Needed(const Node& n, ui::Vec2 child_sum_along, int count, float largest_cell) {
  const Flow& f = n.flow;
  if (f.kind == Flow::Kind::kGrid) {
    const int rows = (count + f.columns - 1) / f.columns;
    return 2 * f.padding + rows * largest_cell + std::max(rows - 1, 0) * f.gap;
  }
  const float along = f.kind == Flow::Kind::kRow ? child_sum_along.x : child_sum_along.y;
  return 2 * f.padding + along + std::max(count - 1, 0) * f.gap;
}

class Builder {
 public:
  Builder(std::span<const Node> nodes) : nodes_(nodes), sizes_(nodes.size()) {
    for (size_t i = 0; i < nodes.size(); ++i) sizes_[i] = nodes[i].size;
  }

  int Parent(size_t i) const {
    if (nodes_[i].parent.empty()) return -1;
    // The nearest node of that name before it: a group repeated in a table (a card per choice,
    // each with its own check mark) holds its own children.
    for (size_t p = i; p-- > 0;) {
      if (nodes_[p].name == nodes_[i].parent) return static_cast<int>(p);
    }
    std::fprintf(stderr, "sheet: node %.*s names parent %.*s, which is not before it\n",
                 static_cast<int>(nodes_[i].name.size()), nodes_[i].name.data(),
                 static_cast<int>(nodes_[i].parent.size()), nodes_[i].parent.data());
    std::abort();
  }

  // Hugging nodes take their children's length, from the innermost out.
  void Hug() {
    for (size_t i = nodes_.size(); i-- > 0;) {
      const Node& n = nodes_[i];
      if (!Flows(n)) continue;
      float& length = n.flow.kind == Flow::Kind::kRow ? sizes_[i].x : sizes_[i].y;
      if (length != 0) continue;
      ui::Vec2 sum{0, 0};
      int count = 0;
      float cell = 0;
      for (size_t c = i + 1; c < nodes_.size(); ++c) {
        if (Parent(c) != static_cast<int>(i)) continue;
        const ui::Vec2 size = sizes_[c];
        sum.x += std::max(size.x, 0.0f) + nodes_[c].before;
        sum.y += std::max(size.y, 0.0f) + nodes_[c].before;
        cell = std::max(cell, Along({Flow::Kind::kColumn}, size));
        ++count;
      }
      length = Needed(n, sum, count, cell);
    }
  }

  // Places every node, from the outermost in: a flow's children by the flow, the others at their
  // spot with their (perhaps hugged) size.
  void Place(const std::vector<ui::Object*>& objects) {
    for (size_t i = 0; i < nodes_.size(); ++i) {
      const int parent = Parent(i);
      const bool flowing = parent >= 0 && Flows(nodes_[parent]);
      if (!flowing && (sizes_[i].x != 0 || sizes_[i].y != 0))
        layout::Place(objects[i], nodes_[i].spot.Size(sizes_[i].x, sizes_[i].y));
      if (Flows(nodes_[i])) PlaceChildren(i, objects);
    }
  }

 private:
  void PlaceChildren(size_t i, const std::vector<ui::Object*>& objects) {
    const Flow& f = nodes_[i].flow;
    const ui::Vec2 inner{sizes_[i].x - 2 * f.padding, sizes_[i].y - 2 * f.padding};
    std::vector<size_t> kids;
    float fixed = 0;
    int stretching = 0;
    for (size_t c = i + 1; c < nodes_.size(); ++c) {
      if (Parent(c) != static_cast<int>(i)) continue;
      kids.push_back(c);
      if (sizes_[c].x == kStretch) {
        ++stretching;
      } else {
        fixed += sizes_[c].x;
      }
      fixed += nodes_[c].before;
    }
    const float gaps = std::max(static_cast<int>(kids.size()) - 1, 0) * f.gap;
    const float share = stretching > 0 ? (inner.x - fixed - gaps) / stretching : 0;
    float at = f.padding;
    int index = 0;
    for (size_t c : kids) {
      ui::Vec2& size = sizes_[c];
      at += nodes_[c].before;
      ui::Object* o = objects[c];
      switch (f.kind) {
        case Flow::Kind::kColumn:
          if (size.x == kStretch) size.x = inner.x;
          layout::Place(o, Pin(kTop).At(0, at).Size(size.x, size.y));
          at += size.y + f.gap;
          break;
        case Flow::Kind::kRow:
          if (size.x == kStretch) size.x = share;
          if (size.y == kStretch) size.y = inner.y;
          layout::Place(o, Pin(kTopLeft).At(at, f.padding).Size(size.x, size.y));
          at += size.x + f.gap;
          break;
        case Flow::Kind::kGrid: {
          const int column = index % f.columns, row = index / f.columns;
          const float cell_w = (inner.x - (f.columns - 1) * f.gap) / f.columns;
          if (size.x == kStretch) size.x = cell_w;
          layout::Place(
              o, Pin(kTopLeft)
                     .At(f.padding + column * (cell_w + f.gap), f.padding + row * (size.y + f.gap))
                     .Size(size.x, size.y));
          break;
        }
        case Flow::Kind::kNone:
          break;
      }
      ++index;
    }
  }

  std::span<const Node> nodes_;
  std::vector<ui::Vec2> sizes_;
};

// Sets the link a node names in the first holder that has a field of that name.
class LinkSetter final : public ui::LinkVisitor {
 public:
  LinkSetter(std::string_view field, ui::Object* object) : field_(field), object_(object) {}
  void Visit(std::string_view field, ui::RefBase& link) override {
    if (set_ || field != field_) return;
    link = ui::RefBase(object_);
    set_ = true;
  }
  bool set() const { return set_; }

 private:
  std::string_view field_;
  ui::Object* object_;
  bool set_ = false;
};

void SetLink(const Node& n, std::string_view link, ui::Object* o,
             std::initializer_list<LinkFields> holders) {
  LinkSetter setter(link, o);
  for (const LinkFields& visit : holders) {
    visit(setter);
    if (setter.set()) return;
  }
  std::fprintf(stderr, "sheet: node %.*s sets link %.*s, which no holder has\n",
               static_cast<int>(n.name.size()), n.name.data(), static_cast<int>(link.size()),
               link.data());
  std::abort();
}

// A caption too long for its box in either language shrinks, but no further than its fit allows.
void FitCaption(const Node& n, ui::Object* o) {
  if (n.fit.smallest <= 0 || n.key.empty()) return;
  ui::Text* text = o->FindText();
  if (!text) return;
  constexpr float kCaptionInset = 12;  // each side of a button's caption
  const float room = o->rect.size.x - 2 * kCaptionInset;
  text->font_size = std::max(n.fit.smallest, OneLineSize(room, n.key, text->font_size));
}

}  // namespace

void AddShield(std::vector<Node>& t, std::string_view name, std::string_view parent, Spot place,
               Inset arms, std::string_view body_link, std::string_view arms_link, bool hidden) {
  t.push_back(Part(name, parent, Style::kPicture, place)
                  .Link(body_link)
                  .Picture("icons/region_shield")
                  .Hidden(hidden));
  t.push_back(Part(KeptName(std::string(name) + "_Ico"), name, Style::kPicture)
                  .Link(arms_link)
                  .Within(arms));
  t.push_back(Part(KeptName(std::string(name) + "_Rim"), name, Style::kPicture)
                  .Picture("icons/region_shield_rim"));
}

std::string_view KeptName(std::string name) {
  static std::set<std::string, std::less<>> kept;
  return *kept.insert(std::move(name)).first;
}

ui::Object* Sheet::operator[](std::string_view name) const {
  for (const auto& [node, object] : objects_) {
    if (node == name) return object;
  }
  return nullptr;
}

void ArrangeSheet(const Sheet& sheet, std::span<const Node> nodes) {
  Builder builder(nodes);
  std::vector<ui::Object*> objects(nodes.size());
  for (size_t i = 0; i < nodes.size(); ++i) {
    const Node& n = nodes[i];
    builder.Parent(i);
    // A table made by the same code as the sheet's lines up with it node for node, so that nodes
    // of one name (a card's two swords) are told apart; any other node is looked up by name.
    const auto& built = sheet.objects();
    ui::Object* o = i < built.size() && built[i].first == n.name ? built[i].second : sheet[n.name];
    if (!o) {
      std::fprintf(stderr, "sheet: an arrangement places %.*s, which the sheet does not have\n",
                   static_cast<int>(n.name.size()), n.name.data());
      std::abort();
    }
    Fill(o, n.inset.left, n.inset.top, n.inset.right, n.inset.bottom);
    // Each arrangement gives its captions their type afresh, before they are fitted again.
    const Look look = LookOf(n.style);
    if (ui::Text* text = look.kind == Look::Kind::kButton ? o->FindText()
                         : look.kind == Look::Kind::kText ? dynamic_cast<ui::Text*>(o)
                                                          : nullptr)
      text->font_size = n.font > 0 ? n.font : look.font;
    // An icon drawn from points is drawn at its arrangement's size.
    if (auto* image = n.shape ? dynamic_cast<ui::Image*>(o) : nullptr) image->polygon = *n.shape;
    objects[i] = o;
  }
  builder.Hug();
  builder.Place(objects);
  for (size_t i = 0; i < nodes.size(); ++i) FitCaption(nodes[i], objects[i]);
}

Sheet BuildSheet(ui::Scene& scene, ui::Object* host, std::span<const Node> nodes,
                 std::initializer_list<LinkFields> holders, Labels& labels) {
  Builder builder(nodes);
  std::vector<ui::Object*> objects(nodes.size());
  for (size_t i = 0; i < nodes.size(); ++i) {
    const Node& n = nodes[i];
    const int parent = builder.Parent(i);
    ui::Object* o = Make(scene, parent < 0 ? host : objects[parent], n, labels);
    Fill(o, n.inset.left, n.inset.top, n.inset.right, n.inset.bottom);
    if (LookOf(n.style).radius == kDisc)
      dynamic_cast<ui::Image*>(o)->corner_radius = std::min(n.size.x, n.size.y) / 2;
    objects[i] = o;
  }
  builder.Hug();
  builder.Place(objects);
  Sheet sheet;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const Node& n = nodes[i];
    if (!n.link.empty()) SetLink(n, n.link, objects[i], holders);
    if (!n.caption_link.empty()) SetLink(n, n.caption_link, objects[i]->FindText(), holders);
    // A shine lies under its button's caption.
    if (n.style == Style::kShine && objects[i]->parent())
      if (ui::Text* caption = objects[i]->parent()->FindText())
        caption->SetParent(objects[i]->parent());
    FitCaption(n, objects[i]);
    sheet.objects_.emplace_back(n.name, objects[i]);
  }
  return sheet;
}

}  // namespace layout
