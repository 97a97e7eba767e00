#include "app/keys.h"

#include <string>

#include "layout/key_help.h"
#include "layout/map_input.h"

namespace app {
namespace {

// A key press moves the map by this much of the window's shorter side.
constexpr float kPanStep = 0.15f;

struct KeyName {
  const char* name;
  Key key;
};
constexpr KeyName kKeyNames[] = {
    {"enter", Key::kEnter}, {"escape", Key::kEscape}, {"left", Key::kLeft},
    {"right", Key::kRight}, {"up", Key::kUp},         {"down", Key::kDown},
    {"plus", Key::kZoomIn}, {"minus", Key::kZoomOut}, {"help", Key::kHelp},
};

// The screen pixels the map moves by for an arrow: the map follows the arrow's opposite, so that
// the view goes where the arrow points.
ui::Vec2 PanOf(Key key, float step) {
  switch (key) {
    case Key::kLeft:
      return {step, 0};
    case Key::kRight:
      return {-step, 0};
    case Key::kUp:
      return {0, step};
    case Key::kDown:
      return {0, -step};
    default:
      return {0, 0};
  }
}

}  // namespace

std::optional<Key> KeyByName(std::string_view name) {
  for (const KeyName& k : kKeyNames) {
    if (name == k.name) return k.key;
  }
  return std::nullopt;
}

void PressKey(platform::Screen& screen, Key key) {
  if (screen.InputBlocked()) return;
  if (layout::KeyHelpShown(screen)) {
    if (key == Key::kEscape || key == Key::kHelp) layout::ShowKeyHelp(screen, false);
    return;
  }
  const ui::Scene& scene = screen.scene();
  const ui::Vec2 root = scene.root().rect.size;
  const ui::Vec2 middle = scene.screen_mapping().Apply({root.x / 2, root.y / 2});
  auto* map = dynamic_cast<layout::MapInput*>(&screen);
  switch (key) {
    case Key::kEnter:
      PressEndOfTurn(screen);
      break;
    case Key::kEscape:
      if (screen.operations().count("Escape")) screen.RunOperation("Escape");
      break;
    case Key::kHelp:
      layout::ShowKeyHelp(screen, true);
      break;
    case Key::kZoomIn:
    case Key::kZoomOut:
      if (map) map->Wheel(middle, key == Key::kZoomIn ? 1.0f : -1.0f);
      break;
    default:
      if (map) {
        const float step = kPanStep * std::min(root.x, root.y) * scene.screen_mapping().scale.y;
        map->PanBy(PanOf(key, step));
      }
      break;
  }
}

// Enter does what a tap on the end-of-turn button would, but only where a finger could reach it:
// shown, interactive and not under a panel.
void PressEndOfTurn(platform::Screen& screen) {
  auto* button = dynamic_cast<ui::Button*>(screen.FindLink("TheNextButton"));
  if (!button || !button->ShownInHierarchy() || !button->interactable) return;
  const ui::Vec2 size = button->LocalSize();
  const ui::Vec2 centre = button->WorldTransform().Apply({size.x / 2, size.y / 2});
  if (screen.scene().HitTest(centre) != button) return;
  screen.TapPoint(centre);
}

}  // namespace app
