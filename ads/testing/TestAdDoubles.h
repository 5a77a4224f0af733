#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ads/Advertiser/IAdDisabler.h"
#include "ads/Advertiser/IAdvertiser.h"
#include "engine/async/TaskCompletionSource.h"

namespace Corvath::Ads::testing {

// An advertiser whose rewarded ad is ready or not and ends at once with the result the test sets; it
// records the rewarded placements shown. Interstitials and app-open ads are never ready.
class TestAdvertiser final : public IAdvertiser {
 public:
  bool IsRewardedAdReady() override { return rewardedReady; }
  bool IsInterstitialAdReady() override { return false; }
  bool IsAppOpenAdReady() override { return false; }
  void HideBanner() override { bannerVisible = false; }
  AdRect GetBannerRect() override { return {}; }
  void SetupMrec(float) override {}
  void HideMrec() override { mrecVisible = false; }
  AdRect GetMrecRect() override { return {}; }
  bool IsBannerVisible() const override { return bannerVisible; }
  bool IsMrecVisible() const override { return mrecVisible; }
  void ShowBanner(const std::string&, int) override { bannerVisible = true; }
  void ShowMrec(const std::string&, int) override { mrecVisible = true; }
  engine::Task<ShownAdResult> ShowInterstitialAd(std::string, int, std::string, int) override {
    return Answer(AdResult::NULL_);
  }
  engine::Task<ShownAdResult> ShowRewardedAd(std::string placement) override {
    shownRewarded.push_back(std::move(placement));
    if (holdRewarded) return held_.Task();
    return Answer(rewardedResult);
  }
  // Ends the rewarded ad held open (holdRewarded) with the result set.
  void ReleaseRewarded() {
    holdRewarded = false;
    held_.SetResult(ShownAdResult{rewardedResult, AdInfo::Empty("Test")});
    held_ = {};
  }
  engine::Task<ShownAdResult> ShowAppOpenAd(std::string, bool) override { return Answer(AdResult::NULL_); }

  bool rewardedReady = true;
  AdResult rewardedResult = AdResult::Watched;
  bool bannerVisible = false;
  bool mrecVisible = false;
  std::vector<std::string> shownRewarded;
  // The rewarded ad stays on screen until ReleaseRewarded.
  bool holdRewarded = false;

 private:
  engine::TaskCompletionSource<ShownAdResult> held_;
  static engine::Task<ShownAdResult> Answer(AdResult result) {
    ShownAdResult shown{result, AdInfo::Empty("Test")};
    co_return shown;
  }
};

// The no-ads switch as a flag the test sets; nobody listens.
class TestAdDisabler final : public IAdDisabler {
 public:
  void AddAdsDisabledListener(std::function<void()>) override {}
  void AddAdsEnabledListener(std::function<void()>) override {}
  bool ShouldDisableAds() const override { return removed; }
  void RemoveAds() override { removed = true; }
  void Reset() override { removed = false; }

  bool removed = false;
};

}  // namespace Corvath::Ads::testing
