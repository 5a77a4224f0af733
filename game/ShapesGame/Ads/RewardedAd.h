#pragma once

#include <string>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/async/Task.h"

namespace Game::Shapes {

// Shows a rewarded ad under the placement: true only when the player earned the reward. A failure is
// logged and counts as not watched.
engine::Task<bool> WatchRewardedAd(Corvath::Ads::IAdvertiser& advertiser, std::string placement);

}  // namespace Game::Shapes
