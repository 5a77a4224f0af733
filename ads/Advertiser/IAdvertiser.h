/*
 * Extends the calls shared with the adapters by what only the game knows, such as level, mode and
 * session count, and by visibility queries. Full-screen shows answer through a task, so callers
 * read the outcome from its result.
 */
#pragma once

#include <string>

#include "ads/Advertiser/IAdMediator.h"

namespace Corvath::Ads {

// The only advertising interface of the game.
class IAdvertiser : public IAdvertisementBase {
 public:
  virtual bool IsBannerVisible() const = 0;
  virtual bool IsMrecVisible() const = 0;
  virtual void ShowBanner(const std::string& placement, int levelNumber) = 0;
  virtual void ShowMrec(const std::string& placement, int levelNumber) = 0;
  virtual engine::Task<ShownAdResult> ShowInterstitialAd(std::string placement, int levelNumber, std::string mode,
                                                         int sessionsCount) = 0;
  virtual engine::Task<ShownAdResult> ShowRewardedAd(std::string placement) = 0;
  virtual engine::Task<ShownAdResult> ShowAppOpenAd(std::string placement, bool useInterstitial) = 0;
};

}  // namespace Corvath::Ads
