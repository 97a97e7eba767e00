// A fingerprint of what a scene would draw, so that the window draws only when it changed.
//
// Provides: `DrawnState`, a hash over every shown object in drawing order — its kind, rectangle,
// colours, picture, text, outline, clipping, a button's pressed and interactive looks, the outline
// of a polygon's rings (size and a few of their points) — and over the scene's root size and
// screen mapping. Equal fingerprints mean the same picture, with overwhelming likelihood.
// Leaves out: the pictures' and fonts' files (they do not change while the game runs).
#pragma once

#include <cstdint>

#include "platform/ui.h"

namespace platform::sdl {

uint64_t DrawnState(const ui::Scene& scene);

// The same hash over one object alone (not its children), continuing from `seed`; without
// `with_position`, where the object sits in its parent is left out.
uint64_t DrawnLook(const ui::Object& object, uint64_t seed, bool with_position);

}  // namespace platform::sdl
