// The game's window: opening it, waiting for input, drawing a scene into it.
//
// Provides: `Window::Open` (resizable, high-DPI aware, optionally full screen; a GPU renderer when
// there is a real GPU, else the game's software canvas on the window's surface: also where SDL
// would only offer its software renderer or OpenGL drawn on the processor); `WaitEvents`, which
// sleeps until input arrives or a timeout passes and turns SDL's events into the few the game knows
// (pointer down/move/up for fingers and the mouse, the mouse wheel with the cursor's place, the
// game's keys — Enter, Escape, arrows and W A S D, + and −, F1 and ? —, full-screen toggle, the
// app going to the background and back, quit); `Draw`, which fits the scene to the window, draws
// and presents it; a monotonic clock in seconds. Positions are in the pixels the scene is drawn in
// (on high-DPI displays the drawable's pixels, not the window's points). Leaves out: what to do
// with the input (the window app decides). This header includes no SDL.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace platform::sdl {

struct WindowSettings {
  int width = 1560;  // a phone in landscape, in window points
  int height = 720;
  bool fullscreen = false;
  std::string title = "Marchlands";
};

enum class InputKind {
  kQuit,
  kPointerDown,
  kPointerMove,
  kPointerUp,
  kPointerCancel,
  kWheel,
  kKey,  // one of the game's keys, by the name the driver's `key` command takes
  kToggleFullscreen,
  kBackground,  // the app goes to the background or is about to be ended: save what must be
  kForeground
};

struct InputEvent {
  InputKind kind = InputKind::kQuit;
  int64_t pointer = 0;  // which finger; the mouse is kMousePointer
  ui::Vec2 position;    // pointers, and the cursor under a wheel turn
  float wheel = 0;  // notches turned away from the user (negative: towards), fractions on touchpads
  const char* key = "";  // kKey: enter, escape, left, right, up, down, plus, minus, help
};

inline constexpr int64_t kMousePointer = -1;

class Window {
 public:
  // `report` hears about pictures and fonts that cannot be loaded. Null with the reason when no
  // window can be opened.
  static std::unique_ptr<Window> Open(const WindowSettings& settings, const std::string& data_dir,
                                      std::function<void(const std::string&)> report,
                                      std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Waits until something happens or `timeout` seconds pass (negative: no limit), then appends
  // every pending event to `out`. True when the window needs drawing anew (input, a resize, an
  // exposure); the mouse merely moving over it does not count.
  bool WaitEvents(double timeout, std::vector<InputEvent>& out);
  // Fits the scene to the window's current size (match height) without drawing.
  void Fit(ui::Scene& scene);
  void Draw(ui::Scene& scene);
  void ToggleFullscreen();
  // The drawable's height in pixels.
  int PixelHeight() const;
  // Seconds on a monotonic clock: the one place the game's frame time comes from.
  static double Now();

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::sdl
