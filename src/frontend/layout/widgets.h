// Small helpers the layouts build their objects with, in the 1920x1080 reference frame, in the
// palette of the game's look.
#pragma once

#include <string>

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
}  // namespace palette

// Places an object at a point of its parent: anchor (ax, ay) and pivot (px, py) as fractions,
// offset (x, y) and size (w, h) in reference pixels.
void Place(ui::Object* o, float ax, float ay, float px, float py, float x, float y, float w,
           float h);
// Stretches an object over its parent, less the given margins.
void Fill(ui::Object* o, float left = 0, float top = 0, float right = 0, float bottom = 0);

ui::Object* Group(ui::Scene& scene, ui::Object* parent, const std::string& name);
ui::Image* Picture(ui::Scene& scene, ui::Object* parent, const std::string& name,
                   const std::string& picture, ui::Color color = ui::kWhite);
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

}  // namespace layout
