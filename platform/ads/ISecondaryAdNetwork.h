#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdEvents.h"
#include "platform/ads/AdFormat.h"

namespace platform::ads {

// One ad object of the second service (an interstitial or a rewarded unit).
class ISecondaryAd {
 public:
  virtual ~ISecondaryAd() = default;
  virtual AdListenerId AddListener(AdEvents events) = 0;
  virtual void Load() = 0;
  virtual bool IsReady() const = 0;
  virtual void Show(const std::string& placement) = 0;
};

// The second ad-mediation service: interstitial and rewarded ads only, impression data, an ad-quality
// monitor and its consent setting.
class ISecondaryAdNetwork {
 public:
  using InitializationFailed = std::function<void(int code, const std::string& message)>;

  virtual ~ISecondaryAdNetwork() = default;
  virtual void SetConsent(bool consent) = 0;
  // nullopt until the game has set it.
  virtual std::optional<bool> Consent() const = 0;

  // The listeners are called on the main thread when initialisation ends.
  virtual void AddInitializationListeners(std::function<void()> succeeded, InitializationFailed failed) = 0;
  virtual void Initialize(const std::string& appKey, const std::string& userId) = 0;
  // Every paid impression: the format text, the mediation unit id, network, placement, creative, revenue
  // and country of the shown ad.
  virtual void AddImpressionDataListener(std::function<void(const AdDetails&)> listener) = 0;
  // An ad object for the unit; needs an initialised service to load.
  virtual std::shared_ptr<ISecondaryAd> CreateAd(AdFormat format, const std::string& unitId) = 0;
  virtual void InitializeAdQualityMonitor(const std::string& appKey) = 0;
  virtual void LaunchTestSuite() = 0;
};

}  // namespace platform::ads
