// AdService: rewarded videos. IsReady(placement) tells whether a video can be shown now;
// Show(placement, callback) plays it and calls back once with finished, skipped or failed.
// The headless backend is scripted: the driver's `ads` command makes it ready or not and
// finishes, skips or fails the video being shown.
// Leaves out: banners, interstitials and any network; a real advertising SDK plugs in here.
#pragma once

#include <functional>
#include <string>

namespace platform {

enum class AdResult { kFinished, kSkipped, kFailed };

class AdService {
 public:
  virtual ~AdService() = default;
  virtual bool IsReady(const std::string& placement) const = 0;
  virtual void Show(const std::string& placement, std::function<void(AdResult)> callback) = 0;
  // The video being shown, for a screen that draws it itself (the desktop's own service, and the
  // driver's, so that scripts see the card the window shows): whether one is, how far it has got
  // and how long it runs, in seconds.
  virtual bool showing() const { return false; }
  virtual double elapsed() const { return 0; }
  virtual double length() const { return 0; }
  // The player's Skip on a drawn video: it closes unrewarded. Nothing when none is showing.
  virtual void Skip() {}
};

// The scripted service of the driver and of the desktop build (which has no adverts: never ready).
class ScriptedAdService : public AdService {
 public:
  static constexpr double kLength = 8;
  bool IsReady(const std::string&) const override { return ready_; }
  void Show(const std::string& placement, std::function<void(AdResult)> callback) override;
  void SetReady(bool ready) { ready_ = ready; }
  bool showing() const override { return static_cast<bool>(pending_); }
  // A scripted video stands at its start until the script ends it.
  double length() const override { return kLength; }
  void Skip() override { Finish(AdResult::kSkipped); }
  const std::string& shown_placement() const { return placement_; }
  // Ends the video being shown with this result. False when none is being shown.
  bool Finish(AdResult result);

 private:
  bool ready_ = false;
  std::string placement_;
  std::function<void(AdResult)> pending_;
};

}  // namespace platform
