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

}  // namespace platform::sdl
