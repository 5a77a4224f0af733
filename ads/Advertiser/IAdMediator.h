#pragma once

#include <functional>
#include <map>
#include <string>

#include "ads/Advertiser/AdTypes.h"
#include "engine/async/Task.h"

namespace Corvath::Ads {

// What the facade and every mediation adapter offer.
class IAdvertisementBase {
 public:
  virtual ~IAdvertisementBase() = default;
  virtual bool IsRewardedAdReady() = 0;
  virtual bool IsInterstitialAdReady() = 0;
  virtual bool IsAppOpenAdReady() = 0;
  virtual void HideBanner() = 0;
  virtual AdRect GetBannerRect() = 0;
  // Pixels measured down from the top of the screen's safe area.
  virtual void SetupMrec(float bottomEdgePxPosition) = 0;
  virtual void HideMrec() = 0;
  virtual AdRect GetMrecRect() = 0;
};

// One mediation adapter over one ad service.
class IAdMediator : public IAdvertisementBase {
 public:
  virtual std::string Name() const = 0;
  virtual bool IsInitialized() const = 0;
  // Each format's last load outcome; a format never loaded has no entry.
  virtual const std::map<AdType, AdInfo>& LoadedAdsInfo() const = 0;
  // Raised once, when the adapter becomes initialised.
  virtual void AddInitializedListener(std::function<void()> listener) = 0;
  virtual void Initialize() = 0;
  virtual void ShowMrec(const std::string& placement) = 0;
  virtual void ShowBanner(const std::string& placement) = 0;
  virtual engine::Task<ShownAdResult> ShowInterstitialAd(std::string placement) = 0;
  virtual engine::Task<ShownAdResult> ShowRewardedAd(std::string placement) = 0;
  virtual engine::Task<ShownAdResult> ShowAppOpenAd(std::string placement) = 0;
};

}  // namespace Corvath::Ads
