// A panel written as data: a sheet is a table of named nodes, each with its style (a token of the
// house look), its place (a named spot in its parent, or a slot in its parent's flow), the UI link
// it sets, the operation its button runs and its caption's catalogue key. One builder creates,
// styles, stacks and fits every sheet, so a panel's file says what the panel holds and nothing
// about how objects are made.
//
//   constexpr Node kPause[] = {
//       {.name = "Panel_Pause", .style = Style::kFramedCard, .spot = kCardSpot, .size = {620, 0},
//        .flow = Column(kPadding, 16)},
//       {.name = "Pause_Resume_But", .parent = "Panel_Pause", .style = Style::kPrimary,
//        .size = {kStretch, kTapHigh}, .link = "Pause_Resume_But", .op = "Pause_Resume",
//        .key = "Panel_Pause_Resume"},
//   };
//   Sheet pause = BuildSheet(scene, layer, kPause, {LinksOf(controller)}, labels);
//
// A node's parent comes before it in the table. A node whose parent flows is placed by the flow
// (a column stacks down the middle, a row runs left to right, a grid fills rows of cells); any
// other node sits at its spot, or, with neither spot nor size, fills its parent less its inset.
// A flowing node with no length along its flow takes what its children need (a card as tall as
// its buttons). Code is left only for what is truly dynamic (a row per country), through the
// objects the built sheet hands back by name.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "layout/campaign_parts.h"
#include "layout/widgets.h"
#include "platform/ui.h"

namespace layout {

// The tokens of the house look a node takes (one table in sheet.cpp gives each its object kind,
// colours, radius, rim and type size).
enum class Style {
  kGroup,        // an invisible container
  kVeil,         // darkens the game behind a menu and keeps taps from reaching it (with an
                 // operation: runs it when tapped)
  kCard,         // a parchment card that blocks taps to what lies under it
  kFramedCard,   // the same card with its fine inner border
  kMenuCard,     // the menu's card: a dark wood rim and a brass line inside it
  kEmblem,       // a brass disc with a dark brass rim
  kWarningSign,  // the warning's yellow disc with its red rim
  kBand,         // a card's war-red title band
  kWell,         // a pale box a message is read in
  kTray,         // a faintly brown box that holds a group of shields or a message
  kPlate,        // the dark plate a figure stands on (troops, the bar's gold)
  kDivider,      // a thin brass line between a card's parts
  kInk,          // a plain ink shape (an icon drawn from points)
  kShine,        // the lit upper part of a brass button, under its caption
  kPicture,      // a picture by name (`.picture`) in its own colours, or tinted
  kPrimary,      // the one action that matters most: brass, ink caption
  kSecondary,    // a wood button, cream caption
  kDanger,       // war red, cream caption
  kGift,         // gifts green, cream caption
  kQuiet,        // parchment with an ink rim and caption: a choice that changes nothing
  kHeading,      // a panel's title
  kBody,         // a panel's lines and questions
  kCaption,      // small captions in the captions' brown
  kFigure,       // gold and army figures
  kNote,         // a plain (not bold) line in the captions' brown
};

// How a node lays out its children.
struct Flow {
  enum class Kind { kNone, kColumn, kRow, kGrid };
  Kind kind = Kind::kNone;
  float padding = 0;  // between the node's edge and its children
  float gap = 0;      // between neighbouring children
  int columns = 1;    // a grid's cells per row
};
constexpr Flow Column(float padding, float gap) {
  return {Flow::Kind::kColumn, padding, gap, 1};
}
constexpr Flow Row(float padding, float gap) {
  return {Flow::Kind::kRow, padding, gap, 1};
}
constexpr Flow Grid(float padding, float gap, int columns) {
  return {Flow::Kind::kGrid, padding, gap, columns};
}

// A flowing child's length across its flow (a column's width, a row's height): the whole room.
// Along a row it shares what the fixed children leave.
inline constexpr float kStretch = -1;

// How a caption keeps to its box: its type shrinks until the longer of its two languages fits
// one line, down to `smallest` (0: never shrinks); below that it wraps at spaces.
struct Fit {
  float smallest = 0;
};

// A margin inside a node's parent, each side its own or all alike.
struct Inset {
  float left = 0, top = 0, right = 0, bottom = 0;
  constexpr Inset() = default;
  constexpr Inset(float all) : left(all), top(all), right(all), bottom(all) {}
  constexpr Inset(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
};

// The spot a card takes on the screen: centred, a little above the middle so that it clears the
// bar.
inline constexpr Spot kCardSpot = Pin(kCenter).At(0, -40);

// The house's common lengths in reference pixels.
inline constexpr float kTapHigh = 110;  // a card's full-width buttons

struct Node {
  std::string_view name;
  std::string_view parent = {};  // empty: the sheet's host
  Style style = Style::kGroup;
  Spot spot = {};
  ui::Vec2 size = {};
  std::string_view link = {};          // the UI link the node sets, by field name
  std::string_view caption_link = {};  // the UI link a button's caption sets
  std::string_view op = {};            // the operation a button runs, by name
  std::string_view key = {};           // the catalogue key of the node's caption
  // A caption of the node's own, for one without a catalogue key (numbers, signs); a node with
  // a key is laid out with the catalogue's English text.
  std::string_view text = {};
  float font = 0;  // type size; 0: the style's own
  Flow flow = {};
  float before = 0;               // extra room before the node in its parent's flow
  Inset inset = {};               // a filling node's margin inside its parent
  Inset caption_inset = {};       // a button's caption inside the button's edge
  std::string_view picture = {};  // a picture node's image
  // The node's own colours instead of its style's: its face (a text's ink, a button's wood) and
  // its rim.
  const ui::Color* tint = nullptr;
  const ui::Color* rim = nullptr;
  float rim_width = 0;  // 0: the style's
  float radius = 0;     // the corners' radius; 0: the style's
  ui::TextAlign align = ui::TextAlign::kCenter;
  Fit fit = {};
  bool hidden = false;
  const std::vector<std::vector<ui::Vec2>>* shape = nullptr;  // an ink node's rings
};

// A node written on a line or two: its name, its parent, its style and its place (a spot with
// its size), then only what else it has.
//   Part("DIP_Title", "DIP_Panel", Style::kHeading, Pin(kTopLeft).At(40, 52).Size(304, 64))
//       .Key("PreMANBut_Diplomacy").Font(40).Left()
struct Part : Node {
  Part(std::string_view name, std::string_view parent, Style style = Style::kGroup,
       Spot place = {}) {
    this->name = name;
    this->parent = parent;
    this->style = style;
    spot = place;
    size = place.size;
  }
  Part& Size(ui::Vec2 s) { return size = s, *this; }
  Part& Link(std::string_view l) { return link = l, *this; }
  Part& CaptionLink(std::string_view l) { return caption_link = l, *this; }
  Part& Op(std::string_view o) { return op = o, *this; }
  Part& Key(std::string_view k) { return key = k, *this; }
  Part& Text(std::string_view t) { return text = t, *this; }
  Part& Font(float f) { return font = f, *this; }
  Part& Flows(Flow f) { return flow = f, *this; }
  Part& Within(Inset i) { return inset = i, *this; }
  Part& Picture(std::string_view p) { return picture = p, *this; }
  Part& Tint(const ui::Color& c) { return tint = &c, *this; }
  Part& Rim(const ui::Color& c, float width = 0) { return rim = &c, rim_width = width, *this; }
  Part& RimWidth(float width) { return rim_width = width, *this; }
  Part& Radius(float r) { return radius = r, *this; }
  Part& Left() { return align = ui::TextAlign::kLeft, *this; }
  Part& Right() { return align = ui::TextAlign::kRight, *this; }
  Part& CaptionWithin(Inset i) { return caption_inset = i, *this; }
  Part& Hidden(bool h = true) { return hidden = h, *this; }
  Part& Before(float b) { return before = b, *this; }
  Part& Fits(Fit f) { return fit = f, *this; }
  Part& Shape(const std::vector<std::vector<ui::Vec2>>& rings) { return shape = &rings, *this; }
};

// A shield as the map draws it, as three nodes: the body (`name`, a country's colour) at its
// place, the arms on it (`name_Ico`) inside `arms`, and the rim (`name_Rim`).
void AddShield(std::vector<Node>& table, std::string_view name, std::string_view parent, Spot place,
               Inset arms, std::string_view body_link = {}, std::string_view arms_link = {},
               bool hidden = false);

// The links of a record or controller, by field name, for the builder to set.
using LinkFields = std::function<void(ui::LinkVisitor&)>;
template <class T>
LinkFields LinksOf(T& holder) {
  return [&holder](ui::LinkVisitor& v) { holder.VisitLinks(v); };
}

// What a built sheet hands back: its objects by node name.
class Sheet {
 public:
  ui::Object* operator[](std::string_view name) const;
  template <class T>
  T* Get(std::string_view name) const {
    return dynamic_cast<T*>((*this)[name]);
  }
  const std::vector<std::pair<std::string_view, ui::Object*>>& objects() const { return objects_; }

 private:
  friend Sheet BuildSheet(ui::Scene&, ui::Object*, std::span<const Node>,
                          std::initializer_list<LinkFields>, Labels&);
  std::vector<std::pair<std::string_view, ui::Object*>> objects_;
};

// A name made at run time for a table's node (the tenth slot of a row), kept for as long as the
// program runs: a sheet and its arrangements refer to their nodes' names.
std::string_view KeptName(std::string name);

// Creates the sheet's objects under `host` (null: the root) in table order, styles and places
// them, lays out the flows, shrinks the captions by their fit, sets each node's link in the first
// of `holders` that has a field of that name, and adds every caption with a key to `labels`.
Sheet BuildSheet(ui::Scene& scene, ui::Object* host, std::span<const Node> nodes,
                 std::initializer_list<LinkFields> holders, Labels& labels);

// Places a built sheet's objects anew for another arrangement (a window of another shape): a
// table of the same nodes, by name, each with its place, flow and type in that arrangement
// (what the table leaves out keeps its place) and its icons' points. Links, captions and what is
// shown stay as they are.
void ArrangeSheet(const Sheet& sheet, std::span<const Node> nodes);

}  // namespace layout
