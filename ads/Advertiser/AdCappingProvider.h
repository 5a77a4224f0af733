#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ads/Advertiser/AdTypes.h"
#include "ads/Advertiser/AdsConfigs.h"
#include "ads/Advertiser/AdsInfoProvider.h"
#include "engine/di/Injection.h"

namespace Corvath::Ads {

enum class AdCappingType { ByRewarded = 0, ByInterstitial = 1, Globally = 2, ByPlacement = 3 };

// How long after the relevant last watch interstitials stay refused.
struct AdCappingInfo {
  Corvath::Ads::AdCappingType AdCappingType = AdCappingType::ByRewarded;
  Corvath::Ads::AdType AdType = AdType::Interstitial;
  std::string Placement;
  float Time = 0;
};

class IAdCappingProvider {
 public:
  virtual ~IAdCappingProvider() = default;
  virtual AdCappingInfo& GetCurrentCappingInfo(AdType type, const std::string& placement) = 0;
  virtual double GetTimeSinceLastAd(AdType type) = 0;
  virtual void SetDefaultCapping(AdType type, const std::string& placement) = 0;
  virtual void AddToCapping(AdType type, const std::string& placement, float time) = 0;
  virtual void SetCapping(AdType type, const std::string& placement, float time) = 0;
  virtual bool IsCapped(const std::string& placement, AdType type) = 0;
};

// Turns the watch history and the capping values into the interstitial's wait; in memory only.
class AdCappingProvider final : public IAdCappingProvider {
 public:
  using Inject = engine::Constructor<std::shared_ptr<AdsConfigs>, std::shared_ptr<IAdsInfoProvider>>;
  AdCappingProvider(std::shared_ptr<AdsConfigs> configs, std::shared_ptr<IAdsInfoProvider> history)
      : configs_(std::move(configs)), history_(std::move(history)) {}

  AdCappingInfo& GetCurrentCappingInfo(AdType type, const std::string& placement) override;
  double GetTimeSinceLastAd(AdType type) override;
  void SetDefaultCapping(AdType type, const std::string& placement) override;
  void AddToCapping(AdType type, const std::string& placement, float time) override;
  void SetCapping(AdType type, const std::string& placement, float time) override;
  bool IsCapped(const std::string& placement, AdType type) override;

  AdCappingType GetCappingType(AdType type, const std::string& placement) const;
  // Seconds since the watch the request's capping type looks at.
  double ElapsedSeconds(AdType type, const std::string& placement) const;

 private:
  // The record of that capping type (for placements, of that placement), made when there is none.
  AdCappingInfo& Record(AdCappingType cappingType, AdType type, const std::string& placement);
  const PlacementsCappingSetup* SpecificCapping(const std::string& placement) const;
  float DefaultCappingValue(AdCappingType cappingType, const std::string& placement) const;

  std::shared_ptr<AdsConfigs> configs_;
  std::shared_ptr<IAdsInfoProvider> history_;
  // Records are added, never removed; a deque keeps references to them valid.
  std::deque<AdCappingInfo> records_;
};

}  // namespace Corvath::Ads
