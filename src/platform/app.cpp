#include "platform/app.h"

#include <algorithm>

namespace platform {

App::App(Services services, ScreenFactory factory)
    : services_(std::move(services)), factory_(std::move(factory)) {
  services_.screens = this;
}

App::~App() {
  screen_.reset();
}

void App::OpenScreen(int number) {
  pending_ = number;
}

bool App::OpenNow(int number, std::string& error) {
  pending_.reset();
  screen_.reset();
  if (number < 0 || number > 4) {
    error = "there is no screen " + std::to_string(number) + " (screens are 0 to 4)";
    return false;
  }
  screen_ = factory_(services_, number, error);
  if (!screen_) return false;
  screen_->Start();
  return true;
}

bool App::ProcessPending(std::string& error) {
  if (!pending_) return true;
  const int number = *pending_;
  return OpenNow(number, error);
}

bool App::Advance(double seconds, std::string& error) {
  if (!ProcessPending(error)) return false;
  if (!screen_) return true;
  screen_->Arrange();
  // Steps from wake-up to wake-up, so that a screen change asked for by a routine takes effect
  // before the old screen's later routines run.
  const double target = screen_->scheduler().now() + std::max(0.0, seconds);
  const uint64_t woken = screen_->scheduler().woken();
  while (screen_) {
    routines::Scheduler& s = screen_->scheduler();
    // Polls look once in a step wherever it ends: the steps stop at the other wake-ups.
    const double next = s.NextWakeTime(false);
    const double step_to = (next >= 0 && next < target) ? next : target;
    s.Advance(step_to - s.now());
    if (pending_) {
      if (!ProcessPending(error)) return false;
      // The new screen has its own clock; it gets what is left of the step.
      return Advance(target - step_to, error);
    }
    if (step_to >= target) break;
  }
  // A poll looked once in the last step, perhaps before another routine changed what it mirrors
  // at the step's end: when one ran, the polls look again, as they would have within a period.
  if (screen_ && screen_->scheduler().woken() != woken) {
    screen_->scheduler().LookNow();
    if (!ProcessPending(error)) return false;
  }
  return true;
}

bool App::Settle(double limit, std::string& error) {
  if (!ProcessPending(error)) return false;
  if (screen_) screen_->Arrange();
  double spent = 0;
  while (screen_ && (screen_->scheduler().HasFiniteWork() || pending_)) {
    if (spent > limit) {
      error = "the screen did not settle within " + std::to_string(static_cast<int>(limit)) +
              " virtual seconds";
      return false;
    }
    routines::Scheduler& s = screen_->scheduler();
    const double next = s.NextWakeTime(false);
    // Jump to the next wake-up (polls aside, they look once on the way); frame waits alone move the clock by one frame.
    const double step = next >= 0 ? std::max(0.0, next - s.now()) : 1.0 / 60;
    s.Advance(step);
    spent += step > 0 ? step : 1.0 / 60;
    if (!ProcessPending(error)) return false;
  }
  // The polls looked last before the step that settled the screen: they look once more.
  if (screen_) {
    screen_->scheduler().LookNow();
    if (!ProcessPending(error)) return false;
  }
  return true;
}

}  // namespace platform
