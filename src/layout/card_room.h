// Where the campaign's cards that arrange themselves may stand, and the steps their arrangements
// share: a card begins under the warning line's band (a refused act's warning must be read while
// the card is open), its parts are found by name, and a card too tall for its room keeps its
// width and scrolls its body.
#pragma once

#include <string_view>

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

}  // namespace layout
