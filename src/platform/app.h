// App: owns the store, the backends and the current screen, and switches screens.
//
// Provides: opening a screen by number now (the driver's `open`) or once the running code has
// returned (the game's own requests); quitting; advancing the current screen's clock; settling
// until only endless routines wait; pressing a button as a finger would.
// Opening a screen destroys the previous one completely (objects, records, routines) before the
// new one is built. Leaves out: windows and the frame loop (the window app and the driver).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/screen.h"

namespace platform {

// Builds screen `number`, or explains why it cannot be opened (broken scenario data).
using ScreenFactory = std::function<std::unique_ptr<Screen>(const Services&, int number, std::string& error)>;

class App final : public Screens {
 public:
  // `services` supplies every backend but the screen switcher, which is this App.
  App(Services services, ScreenFactory factory);
  ~App() override;

  void OpenScreen(int number) override;
  void Quit() override { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

  // Opens a screen at once. False (with the reason) when it cannot be built; the old one is gone.
  bool OpenNow(int number, std::string& error);
  // Runs a pending screen change. False (with the reason) when the new screen cannot be built.
  bool ProcessPending(std::string& error);

  Screen* screen() const { return screen_.get(); }
  const Services& services() const { return services_; }

  // Advances the current screen's clock, stopping early when a screen change is asked for.
  bool Advance(double seconds, std::string& error);
  // Advances until only endless routines are waiting; false after `limit` virtual seconds.
  bool Settle(double limit, std::string& error);

 private:
  Services services_;
  ScreenFactory factory_;
  std::unique_ptr<Screen> screen_;
  std::optional<int> pending_;
  bool quit_requested_ = false;
};

}  // namespace platform
