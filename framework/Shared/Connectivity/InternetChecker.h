#pragma once

#include <memory>

#include "engine/signals/SignalBus.h"
#include "platform/connectivity/ReachabilityVerifier.h"

namespace Corvath::Connectivity {

// Turns the verifier's settled statuses into InternetAvailabilityChanged; nothing in the game starts it.
class InternetChecker {
 public:
  InternetChecker(std::shared_ptr<platform::IReachabilityVerifier> verifier, std::shared_ptr<engine::SignalBus> signalBus)
      : verifier_(std::move(verifier)), signalBus_(std::move(signalBus)) {}

  void StartChecking();

 private:
  void OnStatusChanged(platform::ReachabilityStatus status);

  std::shared_ptr<platform::IReachabilityVerifier> verifier_;
  std::shared_ptr<engine::SignalBus> signalBus_;
};

}  // namespace Corvath::Connectivity
