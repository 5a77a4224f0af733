#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/ISecondaryAdNetwork.h"
#include "platform/ads/SimulatedAdUnits.h"

namespace platform::ads {

// A desktop stand-in for the second ad network: it initialises (or fails) after the delay its settings give
// and serves simulated interstitial and rewarded ads. Create it with std::make_shared.
class SimulatedSecondaryAdNetwork final : public ISecondaryAdNetwork,
                                          public std::enable_shared_from_this<SimulatedSecondaryAdNetwork> {
 public:
  explicit SimulatedSecondaryAdNetwork(SecondaryAdNetworkSettings settings = {});

  void SetConsent(bool consent) override { consent_ = consent; }
  std::optional<bool> Consent() const override { return consent_; }

  void AddInitializationListeners(std::function<void()> succeeded, InitializationFailed failed) override;
  // Needs the engine's async runtime; a second call does nothing.
  void Initialize(const std::string& appKey, const std::string& userId) override;
  bool IsInitialized() const { return initialized_; }
  void AddImpressionDataListener(std::function<void(const AdDetails&)> listener) override;
  std::shared_ptr<ISecondaryAd> CreateAd(AdFormat format, const std::string& unitId) override;
  void InitializeAdQualityMonitor(const std::string& appKey) override;
  bool AdQualityMonitorStarted() const { return adQualityStarted_; }
  void LaunchTestSuite() override;

 private:
  void CompleteInitialization();

  SecondaryAdNetworkSettings settings_;
  std::shared_ptr<SimulatedAdUnits> units_;
  std::optional<bool> consent_;
  bool started_ = false;
  bool initialized_ = false;
  bool adQualityStarted_ = false;
  std::vector<std::pair<std::function<void()>, InitializationFailed>> initListeners_;
  std::vector<std::function<void(const AdDetails&)>> impressionListeners_;
};

}  // namespace platform::ads
