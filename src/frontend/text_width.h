// The width of a line of the game's bold type (the map's names, the captions), in ems, without
// kerning: the font's own advance widths, so that a text can be fitted before anything is drawn.
#pragma once

#include <string_view>

float BoldLineEms(std::string_view utf8);
