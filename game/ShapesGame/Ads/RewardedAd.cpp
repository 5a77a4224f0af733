/*
 * Awaits a rewarded ad in a try block that also covers starting it, so a std::exception from
 * either step is logged and ends in false; the advertiser must outlive the task.
 */
#include "game/ShapesGame/Ads/RewardedAd.h"

#include "engine/core/Log.h"

namespace Game::Shapes {

engine::Task<bool> WatchRewardedAd(Corvath::Ads::IAdvertiser& advertiser, std::string placement) {
  try {
    engine::Task<Corvath::Ads::ShownAdResult> ad = advertiser.ShowRewardedAd(std::move(placement));
    const Corvath::Ads::ShownAdResult shown = co_await std::move(ad);
    co_return shown.AdResult == Corvath::Ads::AdResult::Watched;
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  }
  co_return false;
}

}  // namespace Game::Shapes
