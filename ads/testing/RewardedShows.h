#pragma once

#include <vector>

#include "ads/Advertiser/IAdMediator.h"
#include "engine/loop/testing/TestEngine.h"
#include "platform/ads/AdNetworkSettings.h"

namespace Corvath::Ads::testing {

// A rewarded format whose first ad the player closes at 1 s, before its reward notice at 2 s, and whose
// second runs its full 3 s.
inline platform::ads::AdFormatSettings ClosedEarlyThenWatched() {
  platform::ads::AdFormatSettings rewarded;
  rewarded.loadDelaySeconds = 0.1;
  platform::ads::AdOutcome closedEarly;
  closedEarly.closedAtSeconds = 1;
  rewarded.outcomes = {closedEarly, platform::ads::AdOutcome{}};
  rewarded.lengthSeconds = 3;
  rewarded.rewardSeconds = 2;
  return rewarded;
}

// The results of two rewarded shows of a ready adapter, each given 4 s and the next load 0.5 s.
inline std::vector<AdResult> TwoRewardedShows(IAdMediator& mediator, engine::testing::TestEngine& engine) {
  std::vector<AdResult> results;
  for (int show = 0; show < 2; ++show) {
    if (!mediator.IsRewardedAdReady()) break;
    auto shown = mediator.ShowRewardedAd("Revive");
    engine.Seconds(4);
    if (!shown.IsDone()) break;
    results.push_back(shown.Result().AdResult);
    engine.Seconds(0.5);
  }
  return results;
}

}  // namespace Corvath::Ads::testing
