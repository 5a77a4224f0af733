/*
 * Stands in for the advertiser, the level state and the application events in tests of ad steps.
 * The advertiser notes each show request as it is made, then leaves a full-screen ad pending until
 * End delivers a result, or answers at once when answerAtOnce is set. That lets a test look at a
 * step while it waits and choose when and how it goes on.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/async/TaskCompletionSource.h"
#include "framework/Scripts/Utils/IApplicationEventsTracker.h"
#include "framework/Scripts/Utils/SubscriberList.h"
#include "game/Ads/AdLevelState.h"

namespace Game::Ads::testing {

// One full-screen request the advertiser was asked for.
struct AdRequest {
  std::string placement;
  int level = 0;
  std::string mode;
  // True for a direct interstitial request and false for a rewarded one; an app-open request
  // stores what the caller passed. Fields a request has no value for stay 0 or empty.
  bool useInterstitial = false;
};

// An advertiser that records every request; a full-screen ad stays open until the test ends it.
class RecordingAdvertiser final : public Corvath::Ads::IAdvertiser {
 public:
  bool IsRewardedAdReady() override { return true; }
  bool IsInterstitialAdReady() override { return interstitialReady; }
  bool IsAppOpenAdReady() override { return appOpenReady; }
  void HideBanner() override { bannerVisible = false; }
  Corvath::Ads::AdRect GetBannerRect() override { return bannerRect; }
  void SetupMrec(float) override {}
  void HideMrec() override { mrecVisible = false; }
  Corvath::Ads::AdRect GetMrecRect() override { return mrecRect; }
  bool IsBannerVisible() const override { return bannerVisible; }
  bool IsMrecVisible() const override { return mrecVisible; }
  // Records and shows whatever it is given, with no judgement of the level, so a test sees exactly
  // what the command asked for.
  void ShowBanner(const std::string& placement, int levelNumber) override {
    banners.push_back({placement, levelNumber, "", false});
    bannerVisible = true;
  }
  void ShowMrec(const std::string& placement, int levelNumber) override {
    mrecs.push_back({placement, levelNumber, "", false});
    mrecVisible = true;
  }
  // The sessions count, the last argument, is not recorded.
  engine::Task<Corvath::Ads::ShownAdResult> ShowInterstitialAd(std::string placement, int levelNumber, std::string mode,
                                                               int) override {
    fullScreen.push_back({std::move(placement), levelNumber, std::move(mode), true});
    return Open();
  }
  engine::Task<Corvath::Ads::ShownAdResult> ShowRewardedAd(std::string placement) override {
    fullScreen.push_back({std::move(placement), 0, "", false});
    return Open();
  }
  engine::Task<Corvath::Ads::ShownAdResult> ShowAppOpenAd(std::string placement, bool useInterstitial) override {
    fullScreen.push_back({std::move(placement), 0, "", useInterstitial});
    return Open();
  }

  bool IsShowing() const { return showing_.has_value(); }
  // Ends the open full-screen ad with the result.
  void End(Corvath::Ads::AdResult result) {
    // Needs an open ad, as the slot is read unchecked. The source is moved out and the slot
    // emptied before the result is set, because that resumes the waiting code at once. If that
    // code opens another ad, clearing the slot afterwards would throw the new one away.
    auto source = std::move(*showing_);
    showing_.reset();
    source.SetResult(Corvath::Ads::ShownAdResult{result, {}});
  }

  // Set: every full-screen request ends at once with it (as a refused one does).
  std::optional<Corvath::Ads::AdResult> answerAtOnce;
  // The two ready flags only answer the readiness questions; a show request is accepted whatever
  // they say.
  bool interstitialReady = true;
  bool appOpenReady = true;
  bool bannerVisible = false;
  bool mrecVisible = false;
  Corvath::Ads::AdRect bannerRect;
  Corvath::Ads::AdRect mrecRect;
  std::vector<AdRequest> banners;
  std::vector<AdRequest> mrecs;
  std::vector<AdRequest> fullScreen;

 private:
  static engine::Task<Corvath::Ads::ShownAdResult> Answer(Corvath::Ads::AdResult result) {
    co_return Corvath::Ads::ShownAdResult{result, {}};
  }
  engine::Task<Corvath::Ads::ShownAdResult> Open() {
    // This path leaves the slot empty, so IsShowing stays false and there is nothing for End to
    // close.
    if (answerAtOnce) return Answer(*answerAtOnce);
    // There is a single slot, and a second request replaces the source of the first, which End can
    // then no longer finish. End one ad before opening the next.
    showing_.emplace();
    return showing_->Task();
  }
  std::optional<engine::TaskCompletionSource<Corvath::Ads::ShownAdResult>> showing_;
};

// The level state the test sets.
class FixedAdLevelState final : public IAdLevelState {
 public:
  // Hands out a copy, so a change to the state reaches the next read but not a snapshot already
  // taken.
  AdLevelState Read() const override { return state; }
  AdLevelState state;
};

// The application's pause events, raised by the test.
class TestApplicationEvents final : public Corvath::Utils::IApplicationEventsTracker {
 public:
  SubscriptionId SubscribeApplicationPause(BoolCallback callback) override { return pause_.Add(std::move(callback)); }
  void UnsubscribeApplicationPause(SubscriptionId id) override { pause_.Remove(id); }
  // Quitting and focus callbacks are dropped and get the id 0; only pause events can be raised.
  SubscriptionId SubscribeApplicationQuitting(Callback) override { return 0; }
  void UnsubscribeApplicationQuitting(SubscriptionId) override {}
  SubscriptionId SubscribeApplicationFocus(BoolCallback) override { return 0; }
  void UnsubscribeApplicationFocus(SubscriptionId) override {}

  void Pause(bool paused) { pause_.Invoke(paused); }

 private:
  Corvath::Utils::SubscriberList<BoolCallback> pause_;
};

}  // namespace Game::Ads::testing
