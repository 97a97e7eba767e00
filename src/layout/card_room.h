// Where the campaign's cards that arrange themselves may stand, and the steps their arrangements
// share: a card begins under the warning line's band (a refused act's warning must be read while
// the card is open), its parts are found by name, and a card too tall for its room keeps its
// width and scrolls its body.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "layout/sheet.h"
#include "layout/widgets.h"
#include "platform/routines.h"
#include "platform/ui.h"

namespace layout {

// The top of a card on a window whose root is this size: under the warning line, which takes
// one line on wide windows and two where it wraps to stay readable.
float CardTopUnderWarning(ui::Vec2 root);

// The first object of this name in a card's tree, or null.
ui::Object* FindNamed(ui::Object& in, std::string_view name);

// Gives a card `width` wide its height (its content's, no more than `room_high`), its body the
// rest under `body_top` with `content_high` to scroll through, and its scale.
void FitScrollingCard(ui::Object& card, ui::Object& body, float width, float room_high,
                      float body_top, float content_high, float scale);

// The room a card over the map has: between the warning line's band and the bar, less margins.
struct CardRoom {
  float top = 0, bottom = 0;
  float high() const { return bottom - top; }
};
CardRoom RoomOverMap(ui::Vec2 root);

// Puts a card laid out at `size` where `spot` says when it stands there whole inside the room at
// full size; anywhere else it is centred in the room, grown until its shown type reaches the
// phone's goals (`pixels`: window pixels a reference pixel) and shrunk to the room.
void FitCardInRoom(ui::Object& card, ui::Vec2 root, const Spot& spot, float pixels);

// A card over the map written as a sheet with a table of places for each kind of window: the wide
// picture, a low window's (a phone held sideways, where the room over the map is well under the
// wide card's height) and an upright one's (none: the wide table). Each table's first node is the
// card.
struct CardArrangements {
  std::span<const Node> wide, low, upright;
};
// Places the card's parts for the window's shape and fits the card into the room over the map.
// Returns the table it took.
std::span<const Node> ArrangeOverMap(const Sheet& sheet, const CardArrangements& tables,
                                     ui::Vec2 root, float pixels);

// A question's card by its parts' names: the question's text (by its catalogue key, or set as it
// opens through `text_link`) over a row of Yes and No, as wide as a card of the house.
struct QuestionParts {
  std::string_view card = {}, text = {}, text_key = {}, text_link = {}, answers = {}, yes = {},
                   yes_op = {}, yes_key = {}, no = {}, no_op = {}, no_key = {};
  float text_high = 200, text_type = 40;
  bool hidden = true;
};
std::array<Node, 5> QuestionTable(const QuestionParts& q);

// A question's card (a column of texts over rows of buttons), fitted into the room over the map.
// Where it stands whole at its table's spot at full size, as the table lays it; anywhere else as
// wide as the room lets it be, its texts as high as their lines, centred in the room and drawn as
// large as the room allows, never smaller than the goals need (`pixels`: window pixels a
// reference pixel). `low` (may be empty) is taken where no width of the table fits the room's
// height. The texts keep the type they have (a question may set its own as it opens).
void FitQuestionCard(const Sheet& sheet, std::span<const Node> table, std::span<const Node> low,
                     ui::Vec2 root, float pixels);
// The same with the scene's own shape.
void FitQuestionCard(const Sheet& sheet, std::span<const Node> table, std::span<const Node> low,
                     const ui::Scene& scene);

class PanelRegistry;

// The warning line may wrap into a tall column beside a side panel (a phone held sideways): a card
// over the map that it would run under moves into the largest room beside or under it, at the
// goals where the room allows. Watches for as long as the screen is open.
routines::Task KeepCardsClearOfTheWarning(const PanelRegistry* panels, const ui::Scene* scene);

}  // namespace layout
