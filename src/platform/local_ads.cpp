/*
 * Runs on the time passed to Advance: ready and resting spells alternate, and their clock stands
 * still while a video shows.
 */
#include "platform/local_ads.h"

#include <algorithm>

namespace platform {

bool LocalAdService::IsReady(const std::string&) const {
  return ready_ && !showing();
}

void LocalAdService::Show(const std::string& placement, std::function<void(AdResult)> callback) {
  if (!IsReady(placement)) {
    if (callback) callback(AdResult::kFailed);
    return;
  }
  // A non-empty pending_ is what marks a video as showing, so a missing callback becomes a no-op.
  pending_ = callback ? std::move(callback) : [](AdResult) {};
  elapsed_ = 0;
}

void LocalAdService::Advance(double seconds) {
  seconds = std::max(0.0, seconds);
  if (showing()) {
    elapsed_ = std::min(timing_.length, elapsed_ + seconds);
    if (elapsed_ >= timing_.length) Close(AdResult::kFinished);
    return;
  }
  spell_ += seconds;
  const double spell_length = ready_ ? timing_.ready_for : timing_.resting_for;
  if (spell_ >= spell_length) {
    ready_ = !ready_;
    spell_ = 0;
  }
}

void LocalAdService::Skip() {
  if (showing()) Close(AdResult::kSkipped);
}

void LocalAdService::Close(AdResult result) {
  // State is reset before the call: the callback sees showing() false, and a Show from inside it
  // fails at once.
  auto callback = std::move(pending_);
  pending_ = nullptr;
  // The next video takes a while to come.
  ready_ = false;
  spell_ = 0;
  callback(result);
}

}  // namespace platform
