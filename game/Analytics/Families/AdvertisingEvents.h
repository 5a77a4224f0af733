#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ads/Advertiser/AdSignals.h"
#include "engine/di/Injection.h"
#include "game/Analytics/GameAnalyticsFamily.h"
#include "game/Shared/InGamePlayerData.h"

namespace Game {

// The advertising life of the game: every show attempt, the mediator choice, each displayed, clicked,
// watched, capped or failed ad, every banner and medium-rectangle request and every paid impression. The
// analytics service gets the detail; for interstitial and rewarded ads the attribution service gets a short
// event whose name carries the outcome and the placement.
class AdvertisingEvents final : public GameAnalyticsFamily {
 public:
  static constexpr std::string_view kFailureReasonPrefix = "RC_Reason_";

  using Inject = engine::Constructor<std::shared_ptr<GameAnalyticsContext>, std::shared_ptr<InGamePlayerData>>;
  AdvertisingEvents(std::shared_ptr<GameAnalyticsContext> context, std::shared_ptr<InGamePlayerData> player);

  void Subscribe() override;

  // Placements whose ads come after the level was counted: their events report the level before.
  static bool IsShiftedPlacement(std::string_view placement);
  // Rewarded placements off the level screen, whose ads report the last level played.
  static bool IsSpecialPlacement(std::string_view placement);

 private:
  using Place = GameAnalyticsContext::PlayPlace;

  void OnPotentialShowAd(const Corvath::Ads::PotentialShowAd& attempt);
  void OnAdMediatorSelected(const Corvath::Ads::AdMediatorSelected& selected);
  void OnAdDisplayed(const Corvath::Ads::AdDisplayed& displayed);
  void OnInterstitialAdOnCooldown(const Corvath::Ads::InterstitialAdOnCooldown& capped);
  void OnInterstitialAdWatched(const Corvath::Ads::InterstitialAdWatched& watched);
  void OnAdClicked(const Corvath::Ads::AdClicked& clicked);
  void OnAppOpenAdWatched(const Corvath::Ads::AppOpenAdWatched& watched);
  void OnRewardedAdWatched(const Corvath::Ads::RewardedAdWatched& watched);
  void OnBannerRequested(const Corvath::Ads::BannerRequested& request);
  void OnMRecRequested(const Corvath::Ads::MRecRequested& request);
  void OnImpressionReceived(const Corvath::Ads::AdRevenueReceived& impression);

  // The attribution event of a shown interstitial ("inter_") or rewarded ad ("reward_").
  struct ShownAd {
    std::string_view kind;
    const std::string& placement;
    const std::string& result;
    const std::string& source;
    const std::string& provider;
    double revenue;
    const std::string& creativeName;
    float duration;
  };
  void TrackShownAdAttribution(const ShownAd& ad, const Place& place) const;
  // The play's mode and level, the level one less for a shifted placement.
  Place AdPlace(std::string_view placement) const;
  // Where the play is, with the level and mode under their keys.
  static void AddPlace(Corvath::Analytics::Parameters& parameters, const Place& place);

  std::shared_ptr<InGamePlayerData> player_;
};

}  // namespace Game
