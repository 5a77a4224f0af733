/*
 * Each reverification reports two changes before returning: PendingVerification, then the preset
 * result.
 */
#include "platform/connectivity/ReachabilityVerifier.h"

namespace platform {

void ReachabilityVerifier::ForceReverification() {
  Change(ReachabilityStatus::PendingVerification);
  Change(found_);
}

void ReachabilityVerifier::Change(ReachabilityStatus status) {
  // Set first, so a listener that asks Status() sees the new value.
  status_ = status;
  if (listener_) listener_(status);
}

}  // namespace platform
