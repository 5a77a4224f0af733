#pragma once

namespace Corvath::Analytics {

// Whether the attribution client has been started; only its start command uses it.
class AppsFlyerAnalyticsStateProvider final {
 public:
  bool IsInitialized() const { return isInitialized_; }
  void SetInitialized() { isInitialized_ = true; }

 private:
  bool isInitialized_ = false;
};

}  // namespace Corvath::Analytics
