/*
 * Holds a shown advert's callback until Finish delivers the result its caller chose.
 */
#include "platform/ads.h"

namespace platform {

void ScriptedAdService::Show(const std::string& placement, std::function<void(AdResult)> callback) {
  if (!ready_ || pending_) {
    if (callback) callback(AdResult::kFailed);
    return;
  }
  placement_ = placement;
  pending_ = std::move(callback);
}

bool ScriptedAdService::Finish(AdResult result) {
  if (!pending_) return false;
  // Emptied before the call, so a Show from the callback isn't refused as still pending.
  auto callback = std::move(pending_);
  pending_ = nullptr;
  callback(result);
  return true;
}

}  // namespace platform
