// The key help: a small card over any screen that lists the keys a desktop player has, in the
// game's language, opened and closed with F1 or ? (and closed with Escape, its Close button or a
// tap beside it).
//
// Provides: `ShowKeyHelp`, which builds the card the first time it is shown (as the topmost layer
// of the screen's scene, fitted to the window's shape as it opens) and shows or hides it;
// `KeyHelpShown`; `kKeyHelpRows`, what the card lists.
// Leaves out: reading the keyboard and what the keys do (src/app/keys.cpp).
#pragma once

#include "frontend/text_catalogue.h"
#include "platform/screen.h"

namespace layout {

// The keys as printed on a keyboard, and what they do (a word of the catalogue).
struct KeyHelpRow {
  const char* keys;
  Word what;
};

inline constexpr KeyHelpRow kKeyHelpRows[] = {
    {"Enter", Word::kKeyEndTurn},
    {"Esc", Word::kKeyEscape},
    {"← ↑ → ↓   W A S D", Word::kKeyMoveMap},
    {"+   −", Word::kKeyZoom},
    {"F11", Word::kKeyFullScreen},
    {"F1   ?", Word::kKeyHelp},
};

void ShowKeyHelp(platform::Screen& screen, bool shown);
bool KeyHelpShown(const platform::Screen& screen);

}  // namespace layout
