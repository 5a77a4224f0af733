/*
 * Passes the verifier's results on to the signal bus as a yes or no, where only NetVerified counts
 * as yes.
 */
#include "framework/Shared/Connectivity/InternetChecker.h"

#include "framework/Shared/Connectivity/InternetAvailabilityChanged.h"

namespace Corvath::Connectivity {

void InternetChecker::StartChecking() {
  // Set before the check is forced, so that a status reported during that call isn't missed.
  verifier_->SetStatusChangedListener([this](platform::ReachabilityStatus status) { OnStatusChanged(status); });
  verifier_->ForceReverification();
}

void InternetChecker::OnStatusChanged(platform::ReachabilityStatus status) {
  using platform::ReachabilityStatus;
  switch (status) {
    case ReachabilityStatus::Offline:
    case ReachabilityStatus::Error:
    case ReachabilityStatus::Mismatch:
    case ReachabilityStatus::NetVerified:
      signalBus_->Fire(InternetAvailabilityChanged{status == ReachabilityStatus::NetVerified});
      break;
    // A check still running is no answer; signalling here would report an outage before the result
    // is known.
    case ReachabilityStatus::PendingVerification:
      break;
  }
}

}  // namespace Corvath::Connectivity
