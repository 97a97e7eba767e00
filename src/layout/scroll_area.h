// A part of a card that scrolls: a window onto content taller than the room a phone leaves it.
// A finger that goes down in it and moves drags the content; the mouse wheel scrolls it too. A
// drag is never a tap (the window's input tells the two apart by how far the finger went).
//
// Provides: making the viewport and its content, setting the content's height, scrolling by an
// amount (kept between the content's top and its bottom), finding the scroll area under a point,
// and the routine that follows a finger.
// Leaves out: what the content holds and where the viewport sits (the card's arrangement).
#pragma once

#include <string>

#include "platform/routines.h"
#include "platform/touch.h"
#include "platform/ui.h"

namespace layout {

// A clipping viewport named `name` under `parent`, holding one content object named
// `name + "_Content"` at its top-left.
ui::Object* MakeScrollArea(ui::Scene& scene, ui::Object* parent, const std::string& name);
ui::Object* ScrollContent(const ui::Object& viewport);

// Puts a scroll bar in the viewport's right margin, shown while the content is taller than the
// viewport, its brass thumb the part in view, so that a player sees the card goes on (not a
// target: the content is dragged).
void AddScrollSign(ui::Scene& scene, ui::Object& viewport);

// Gives the content its height (reference pixels) and keeps the scroll inside it.
void SetScrollHeight(ui::Object& viewport, float height);
// Moves the content down by `dy` reference pixels of the viewport (up when negative), no
// further than its ends.
void ScrollBy(ui::Object& viewport, float dy);

// The shown scroll area under a screen point with more content than room, or null.
ui::Object* ScrollAreaAt(const ui::Scene& scene, ui::Vec2 screen_point);

// Follows the first finger: one that goes down on a scroll area drags it until it lifts.
routines::Task DragScrollAreas(const ui::Scene* scene, const platform::TouchState* touch);

}  // namespace layout
