// The desktop's own rewarded videos: no advertising network and no network at all. A "video" is a
// short card the campaign screen draws from the game's own art, with a countdown and a Skip
// button; availability comes and goes on a timer, as a real service's fill does, so that the
// bonus can be used offline and the not-ready path is seen too.
//
// Provides: `LocalAdService`, advanced by the window's frame time. IsReady while in a ready spell
// and not showing; Show starts a video of `length` seconds (failed at once when not ready);
// the video finishes by itself at its end or is skipped; each closes with one callback, after
// which the service rests before the next video is ready.
// Leaves out: drawing (the screen's layout draws the card from `showing`, `elapsed`, `length`).
#pragma once

#include <functional>
#include <string>

#include "platform/ads.h"

namespace platform {

class LocalAdService final : public AdService {
 public:
  struct Timing {
    double length = 8;        // seconds a video plays
    double ready_for = 75;    // a spell in which a video is ready
    double resting_for = 25;  // a spell without one, and the pause after every video
  };
  LocalAdService() = default;
  explicit LocalAdService(Timing timing) : timing_(timing) {}

  bool IsReady(const std::string& placement) const override;
  void Show(const std::string& placement, std::function<void(AdResult)> callback) override;
  void Advance(double seconds);
  // The player's Skip: the video closes unrewarded. Nothing when none is showing.
  void Skip() override;

  bool showing() const override { return static_cast<bool>(pending_); }
  double elapsed() const override { return elapsed_; }
  double length() const override { return timing_.length; }

 private:
  void Close(AdResult result);

  Timing timing_;
  bool ready_ = true;
  double spell_ = 0;  // seconds spent in the current ready or resting spell
  double elapsed_ = 0;
  std::function<void(AdResult)> pending_;
};

}  // namespace platform
