#pragma once

#include <string>
#include <vector>

#include "game/Shared/Ads/IRewardedAds.h"

namespace Game::testing {

// An advertiser whose rewarded ad is ready or not and ends at once with the result the test sets; it
// records the placements shown.
class TestRewardedAds final : public IRewardedAds {
 public:
  bool IsRewardedAdReady() const override { return ready; }
  engine::Task<AdResult> ShowRewardedAd(const std::string& placement) override {
    shown.push_back(placement);
    co_return result;
  }

  bool ready = true;
  AdResult result = AdResult::Watched;
  std::vector<std::string> shown;
};

}  // namespace Game::testing
