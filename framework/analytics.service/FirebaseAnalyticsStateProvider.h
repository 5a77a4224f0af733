#pragma once

namespace Corvath::Analytics {

// Whether the analytics service has been identified and told of the start; only its start command uses it.
class FirebaseAnalyticsStateProvider final {
 public:
  bool IsInitialized() const { return isInitialized_; }
  void SetInitialized() { isInitialized_ = true; }

 private:
  bool isInitialized_ = false;
};

}  // namespace Corvath::Analytics
