// Screens: the game asks to open a screen by number (0 menu, 1 tutorial, 2 V, 3 F1180, 4 R) or to
// quit. The request takes effect once the running handler or routine step has returned, so a
// screen is never destroyed under the code that asked for the change.
#pragma once

namespace platform {

class Screens {
 public:
  virtual ~Screens() = default;
  virtual void OpenScreen(int number) = 0;
  virtual void Quit() = 0;
};

}  // namespace platform
