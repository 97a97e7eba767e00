// Small helpers the layouts build their objects with, in the 1920x1080 reference frame, in the
// palette of the game's look.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/text_catalogue.h"
#include "platform/ui.h"

namespace layout {

namespace palette {
inline constexpr ui::Color kParchment{0.945f, 0.894f, 0.765f, 1};
inline constexpr ui::Color kParchmentEdge{0.863f, 0.780f, 0.584f, 1};
inline constexpr ui::Color kInk{0.165f, 0.102f, 0.055f, 1};
inline constexpr ui::Color kCaption{0.416f, 0.314f, 0.188f, 1};
inline constexpr ui::Color kWood{0.427f, 0.275f, 0.157f, 1};
inline constexpr ui::Color kWoodDark{0.173f, 0.102f, 0.051f, 1};
inline constexpr ui::Color kButtonWood{0.478f, 0.310f, 0.173f, 1};
inline constexpr ui::Color kBrass{0.839f, 0.655f, 0.235f, 1};
inline constexpr ui::Color kBrassLight{0.961f, 0.839f, 0.502f, 1};
inline constexpr ui::Color kBrassDeep{0.659f, 0.478f, 0.133f, 1};
inline constexpr ui::Color kBrassDark{0.498f, 0.353f, 0.078f, 1};
inline constexpr ui::Color kIron{0.541f, 0.514f, 0.478f, 1};
inline constexpr ui::Color kIronDark{0.122f, 0.110f, 0.102f, 1};
inline constexpr ui::Color kDivider{0.702f, 0.576f, 0.353f, 1};
inline constexpr ui::Color kWarRed{0.761f, 0.267f, 0.173f, 1};
inline constexpr ui::Color kCream{0.973f, 0.933f, 0.831f, 1};
inline constexpr ui::Color kPlate{0.110f, 0.071f, 0.039f, 0.75f};
inline constexpr ui::Color kPlateStrong{0.110f, 0.071f, 0.039f, 0.88f};
inline constexpr ui::Color kSlotCell{0.961f, 0.925f, 0.824f, 0.16f};
inline constexpr ui::Color kVeil{0.05f, 0.03f, 0.02f, 0.55f};
inline constexpr ui::Color kWarning{1.0f, 0.812f, 0.353f, 1};
inline constexpr ui::Color kWarningEdge{0.878f, 0.325f, 0.239f, 1};
inline constexpr ui::Color kHalo{0.965f, 0.925f, 0.824f, 1};
inline constexpr ui::Color kRegionName{0.133f, 0.078f, 0.039f, 1};
inline constexpr ui::Color kReady{0.373f, 0.761f, 0.353f, 1};
inline constexpr ui::Color kGiftGreen{0.310f, 0.620f, 0.333f, 1};
inline constexpr ui::Color kPaleButton{0.973f, 0.941f, 0.855f, 1};
}  // namespace palette

// A colour with another opacity.
constexpr ui::Color WithAlpha(ui::Color c, float a) {
  return {c.r, c.g, c.b, a};
}

// The house measures in reference pixels: the margin at the screen's edges, the main bar's height
// and the padding inside a card.
inline constexpr float kMargin = 24;
inline constexpr float kBar = 128;
inline constexpr float kPadding = 36;

// Where an object sits in its parent, by named parts: `Pin(kLeft)` puts the object's left middle
// on its parent's left middle; `.Pivot(kCenter)` makes its centre the point that is placed there
// instead; `.At(x, y)` moves it by reference pixels; `.Size(w, h)` gives its size.
//   Place(close, Pin(kBottom).At(0, -36).Size(508, 110));
struct Spot {
  ui::Vec2 anchor{0, 0};
  ui::Vec2 pivot{0, 0};
  ui::Vec2 offset{0, 0};
  ui::Vec2 size{0, 0};
  constexpr Spot Pivot(ui::Vec2 p) const {
    Spot s = *this;
    s.pivot = p;
    return s;
  }
  constexpr Spot At(float x, float y) const {
    Spot s = *this;
    s.offset = {x, y};
    return s;
  }
  constexpr Spot Size(float w, float h) const {
    Spot s = *this;
    s.size = {w, h};
    return s;
  }
};

// Points of a rectangle, as fractions of its width and height.
inline constexpr ui::Vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0}, kLeft{0, 0.5f},
    kCenter{0.5f, 0.5f}, kRight{1, 0.5f}, kBottomLeft{0, 1}, kBottom{0.5f, 1}, kBottomRight{1, 1};

// The same point of the object and of its parent meet.
constexpr Spot Pin(ui::Vec2 point) {
  return Spot{point, point};
}

void Place(ui::Object* o, const Spot& spot);
// Stretches an object over its parent, less the given margins.
void Fill(ui::Object* o, float left = 0, float top = 0, float right = 0, float bottom = 0);

// Cards are laid out for the 1920 x 1080 frame; on a window with less room they shrink about
// their pin: to the window's width less the margins, and by as much as the room above the bar
// less its margins (`room_high`) shrank against the reference frame's (`reference_room_high`),
// so that a card that cleared the bar there clears it here too. Cards are the point-anchored
// objects that block taps, shown or hidden, directly in the root or in a layer stretched over it
// (the pause menu's veil), whichever layout made them.
void FitCards(ui::Object& root, float room_high, float reference_room_high);

ui::Object* Group(ui::Scene& scene, ui::Object* parent, const std::string& name);
ui::Image* Picture(ui::Scene& scene, ui::Object* parent, const std::string& name,
                   const std::string& picture, ui::Color color = ui::kWhite);
// A picture stretched over its parent.
ui::Image* FilledPicture(ui::Scene& scene, ui::Object* parent, const std::string& name,
                         const std::string& picture);
// Rings of points in a colour, stretched over the parent (a map's land, borders and coasts; with
// no rings, a plain fill of the parent).
ui::Image* FilledShape(ui::Scene& scene, ui::Object* parent, const std::string& name,
                       std::vector<std::vector<ui::Vec2>> rings = {}, ui::Color color = ui::kWhite);
// A ring of points written as x, y pairs.
std::vector<ui::Vec2> Points(std::initializer_list<float> xy);
// A parchment card that blocks taps to what lies under it.
ui::Image* Card(ui::Scene& scene, ui::Object* parent, const std::string& name);
ui::Text* Label(ui::Scene& scene, ui::Object* parent, const std::string& name,
                const std::string& text, float size, ui::Color color = palette::kInk);
// A plain rounded rectangle (plates, faces, dividers).
ui::Image* Plate(ui::Scene& scene, ui::Object* parent, const std::string& name, ui::Color color,
                 float radius);
// A button bound to an operation, with a centred caption (empty caption: no label).
ui::Button* MakeButton(ui::Scene& scene, ui::Object* parent, const std::string& name,
                       const std::string& operation, const std::string& caption,
                       ui::Color color = palette::kButtonWood);

// The type size, at most `largest`, at which the longest of `texts` (a caption in each language)
// fits `room` reference pixels on one line, measured before anything is drawn by the bold type's
// advance widths.
float OneLineSize(float room, std::initializer_list<std::string_view> texts, float largest);
// A caption's width at a type size, by the same measure.
float TextWidth(std::string_view text, float size);
// How many lines a text takes when wrapped at spaces into `room` reference pixels at a type size,
// by the same measure (its own line breaks count too).
int WrappedLines(std::string_view text, float size, float room);
// The same for a catalogue label (of the game's or the menu's catalogue) by its field name.
float OneLineSize(float room, std::string_view field, float largest);
// The same in one language only, where the layout knows it.
float OneLineSize(float room, std::string_view field, float largest, bool russian);

// A word the layout draws itself (a ML_WORD row of the catalogue list) in the screen's language.
std::string Say(Word word, bool russian);
// The English text of a catalogue label (of the game's or the menu's catalogue) by its field
// name, which the label shows until a language has been chosen; empty for an unknown field.
std::string English(std::string_view field);

// A cross in front of a Close button's caption, which is centred in the room beside it. Takes the
// button's own icon (`<name>_Icon`) when it has one; `field` names the caption's catalogue label.
void MarkClose(ui::Scene& scene, ui::Button* close, ui::Color ink, std::string_view field);

// A shield as the map draws it: the body in a country's colour (the returned image), the
// country's arms on it when `emblem` is given (its picture and tint are the caller's), the rim.
ui::Image* Shield(ui::Scene& scene, ui::Object* parent, const std::string& name,
                  ui::Ref<ui::Image>* emblem);

}  // namespace layout
