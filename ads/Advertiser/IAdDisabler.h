#pragma once

#include <functional>

namespace Corvath::Ads {

// Whether the player bought the ads away, and the switch itself.
class IAdDisabler {
 public:
  virtual ~IAdDisabler() = default;
  virtual void AddAdsDisabledListener(std::function<void()> listener) = 0;
  virtual void AddAdsEnabledListener(std::function<void()> listener) = 0;
  virtual bool ShouldDisableAds() const = 0;
  virtual void RemoveAds() = 0;
  virtual void Reset() = 0;
};

}  // namespace Corvath::Ads
