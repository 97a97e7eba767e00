// The key help: a small card over any screen that lists the keys a desktop player has, in the
// game's language, opened and closed with F1 or ? (and closed with Escape, its Close button or a
// tap beside it).
//
// Provides: `ShowKeyHelp`, which builds the card the first time it is shown (as the topmost layer
// of the screen's scene, fitted to the window's shape as it opens) and shows or hides it;
// `KeyHelpShown`; `kKeyHelpRows`, what the card lists.
// Leaves out: reading the keyboard and what the keys do (src/app/keys.cpp).
#pragma once

#include "platform/screen.h"

namespace layout {

struct KeyHelpRow {
  const char* keys;
  const char* english;
  const char* russian;
};

inline constexpr KeyHelpRow kKeyHelpRows[] = {
    {"Enter", "End the turn", "Конец хода"},
    {"Esc", "Close a panel, or pause", "Закрыть панель или пауза"},
    {"← ↑ → ↓   W A S D", "Move the map", "Двигать карту"},
    {"+   −", "Zoom the map in and out", "Приблизить и отдалить карту"},
    {"F11", "Full screen", "Во весь экран"},
    {"F1   ?", "This help", "Эта справка"},
};

void ShowKeyHelp(platform::Screen& screen, bool shown);
bool KeyHelpShown(const platform::Screen& screen);

}  // namespace layout
