/*
 * Turns ad signals into analytics events for two destinations: the analytics service through
 * TrackService and the attribution client through TrackAttribution. Subscribe ties each signal to
 * a handler, which builds an ordered parameter list and sends at most one service event. Show
 * attempts, watched interstitials and rewarded ads, and impressions of those two formats also send
 * an attribution event. The handlers differ most in which level and mode they report: the current
 * play context, that context one level back, the values carried by the signal, or the last level
 * played.
 */
#include "game/Analytics/Families/AdvertisingEvents.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/Analytics/AdRevenueFilter.h"

namespace Game {

using Corvath::Ads::AdType;
using Corvath::Analytics::EnumName;
using Corvath::Analytics::Parameters;

namespace {

// Ads at these placements are reported one level below the current one. IsShiftedPlacement looks
// for these texts anywhere in a placement's name.
constexpr std::array<std::string_view, 3> kShiftedPlacements{"ShopItemRw_sort-bottles", "BonusRouletteCoinsLevelReward",
                                                             "StageGiftBox"};
// Rewarded ads at these placements are reported with the last level played instead of the current
// context. Unlike the list above, these must match the whole name.
constexpr std::array<std::string_view, 4> kSpecialPlacements{"DailyTaskGetNew", "DailyTaskGetNow", "JigsawPuzzle",
                                                             "NotEnoughCoins"};
constexpr std::string_view kWatchedResult = "Watched";

// The revenue of an ad the player saw to its end, or what it could have brought.
void AddShownAdRevenue(Parameters& parameters, const std::string& result, double revenue) {
  // The amount is the same either way and only the key changes: exactly "Watched" gives "revenue",
  // and any other result gives "potential_revenue", so sums over "revenue" leave out ads that were
  // not completed.
  parameters.Add(result == kWatchedResult ? "revenue" : "potential_revenue", revenue);
}

// An ad result is a failure reason when it starts with the prefix; the attribution events drop the prefix.
std::string AdFailureReason(const std::string& result) {
  const std::string_view prefix = AdvertisingEvents::kFailureReasonPrefix;
  // A result without the prefix comes back whole, and one that is nothing but the prefix becomes
  // empty.
  return result.starts_with(prefix) ? result.substr(prefix.size()) : result;
}

// Wrapped as EnumName so that the parameter is added as an enum's name and not as plain text.
EnumName AdTypeName(AdType type) { return EnumName{std::string(engine::EnumToName(type))}; }

// What a shown interstitial and a shown rewarded ad report first, in this order.
template <class TWatched>
Parameters WatchedAdParameters(const TWatched& watched) {
  return Parameters::Value()
      .Add("placement", watched.Placement)
      .Add("result", watched.Result)
      .Add("ad_source", watched.ADSource)
      .Add("ad_provider", watched.ADProvider)
      .Add("time", watched.ADDuration)
      .Add("creative_name", watched.CreativeName)
      .Add("ad_unit_name", watched.ADUnitName);
}

}  // namespace

// The player data is needed only for the special placements of rewarded ads; the other handlers
// get their place from the context or the signal.
AdvertisingEvents::AdvertisingEvents(std::shared_ptr<GameAnalyticsContext> context,
                                     std::shared_ptr<InGamePlayerData> player)
    : GameAnalyticsFamily(std::move(context)), player_(std::move(player)) {}

void AdvertisingEvents::Subscribe() {
  On<Corvath::Ads::PotentialShowAd>([this](const Corvath::Ads::PotentialShowAd& s) { OnPotentialShowAd(s); });
  On<Corvath::Ads::AdMediatorSelected>([this](const Corvath::Ads::AdMediatorSelected& s) { OnAdMediatorSelected(s); });
  On<Corvath::Ads::AdDisplayed>([this](const Corvath::Ads::AdDisplayed& s) { OnAdDisplayed(s); });
  On<Corvath::Ads::InterstitialAdOnCooldown>(
      [this](const Corvath::Ads::InterstitialAdOnCooldown& s) { OnInterstitialAdOnCooldown(s); });
  On<Corvath::Ads::InterstitialAdWatched>(
      [this](const Corvath::Ads::InterstitialAdWatched& s) { OnInterstitialAdWatched(s); });
  On<Corvath::Ads::AdClicked>([this](const Corvath::Ads::AdClicked& s) { OnAdClicked(s); });
  On<Corvath::Ads::AppOpenAdWatched>([this](const Corvath::Ads::AppOpenAdWatched& s) { OnAppOpenAdWatched(s); });
  On<Corvath::Ads::RewardedAdWatched>([this](const Corvath::Ads::RewardedAdWatched& s) { OnRewardedAdWatched(s); });
  On<Corvath::Ads::BannerRequested>([this](const Corvath::Ads::BannerRequested& s) { OnBannerRequested(s); });
  On<Corvath::Ads::MRecRequested>([this](const Corvath::Ads::MRecRequested& s) { OnMRecRequested(s); });
  // The revenue signal drives the "ad_impression" event, while AdDisplayed above has an event of
  // its own.
  On<Corvath::Ads::AdRevenueReceived>([this](const Corvath::Ads::AdRevenueReceived& s) { OnImpressionReceived(s); });
}

bool AdvertisingEvents::IsShiftedPlacement(std::string_view placement) {
  // Matching part of the name lets a placement with something added still count: "StageGiftBox_2"
  // is shifted just as "StageGiftBox" is. An empty placement matches nothing.
  return std::ranges::any_of(
      kShiftedPlacements, [placement](std::string_view shifted) { return placement.find(shifted) != placement.npos; });
}

bool AdvertisingEvents::IsSpecialPlacement(std::string_view placement) {
  // Only the whole name counts here: "JigsawPuzzle" is special and "JigsawPuzzle_2" is not.
  return std::ranges::find(kSpecialPlacements, placement) != kSpecialPlacements.end();
}

// Takes the play context and steps one level back for a shifted placement, whatever the mode: at
// level 12, "StageGiftBox" is reported with level 11.
AdvertisingEvents::Place AdvertisingEvents::AdPlace(std::string_view placement) const {
  Place place = Context().GetPlayContext();
  if (IsShiftedPlacement(placement)) --place.Level;
  return place;
}

// Appends at the current end of the list, so the point at which a handler calls this decides where
// level and mode stand among its parameters.
void AdvertisingEvents::AddPlace(Parameters& parameters, const Place& place) {
  parameters.Add("level", place.Level).Add("mode", place.Mode);
}

// Reports an attempt to show a rewarded or interstitial ad to both destinations. Other formats
// return before anything is sent, so both names are set whenever the code below uses them.
void AdvertisingEvents::OnPotentialShowAd(const Corvath::Ads::PotentialShowAd& attempt) {
  const char* serviceName = nullptr;
  const char* attributionName = nullptr;
  if (attempt.AdType == AdType::Rewarded) {
    serviceName = "PotentialShowAdRewarded";
    attributionName = "potential_show_reward_";
  } else if (attempt.AdType == AdType::Interstitial) {
    serviceName = "PotentialShowAdInt";
    attributionName = "potential_show_inter_";
  } else {
    return;
  }
  // Worked out once, so that the two events cannot disagree about level and mode.
  const Place place = AdPlace(attempt.Placement);
  Parameters service;
  AddPlace(service, place);
  TrackService(serviceName, service.Add("placement", attempt.Placement).Build());
  Parameters attribution;
  AddPlace(attribution, place);
  // The attribution event carries the placement in its name instead of in a parameter, which is
  // why only level and mode are added to its list.
  TrackAttribution(attributionName + GameAnalyticsContext::AttributionSuffix(attempt.Placement), attribution.Build());
}

void AdvertisingEvents::OnAdMediatorSelected(const Corvath::Ads::AdMediatorSelected& selected) {
  // Level and mode come from the signal here, so they describe the moment of the selection even if
  // the player has moved on.
  TrackService("AdMediatorSelected", Parameters::Value()
                                         .Add("selectionType", selected.SelectionType)
                                         .Add("selectedAdMediator", selected.SelectedAdMediator)
                                         .Add("adType", selected.AdType)
                                         .Add("revenue", selected.Revenue)
                                         .Add("level", selected.Level)
                                         .Add("mode", selected.Mode)
                                         .Build());
}

// Picks level and mode itself instead of using AdPlace, because the step back depends on the kind
// of play and a challenge adds its mission as one more parameter.
void AdvertisingEvents::OnAdDisplayed(const Corvath::Ads::AdDisplayed& displayed) {
  const Corvath::Ads::AdRevenueInfo& info = displayed.AdRevenueInfo;
  Parameters parameters = Parameters::Value()
                              .Add("ad_source", info.AdMediator)
                              .Add("ad_unit_name", info.Placement)
                              .Add("ad_format", AdTypeName(info.AdFormat))
                              .Add("value", info.Revenue)
                              .Add("currency", "USD")
                              .Add("adUnitIdentifier", info.AdUnitIdentifier)
                              .Add("networkName", info.NetworkName)
                              .Add("creative_name", info.CreativeIdentifier);
  // Time attack is asked before the challenge and so wins when both hold. Its number is always
  // stepped back: a current level of 4 is reported as 3.
  if (Context().IsTimeAttackActive()) {
    parameters.Add("level", Context().TimeAttack().CurrentLevel() - 1)
        .Add("mode", std::string(GameAnalyticsContext::kTimeAttackMode));
  } else if (const auto challenge = Context().ActiveChallenge()) {
    // A challenge reports its own number unchanged, even at a shifted placement.
    parameters.Add("level", challenge->LevelNumber)
        .Add("mode", std::string(GameAnalyticsContext::kChallengesMode))
        .Add("mission", EnumName{std::string(engine::EnumToName(challenge->Mission))});
  } else {
    const std::int32_t level = Context().Levels().CurrentLevelNumber();
    // Only in this branch does the placement matter: at level 12 a shifted one gives 11 and any
    // other gives 12.
    parameters.Add("level", IsShiftedPlacement(info.Placement) ? level - 1 : level)
        .Add("mode", EnumName{ToString(Context().Levels().CurrentMode())});
  }
  TrackService("AdDisplayed", parameters.Build());
}

void AdvertisingEvents::OnInterstitialAdOnCooldown(const Corvath::Ads::InterstitialAdOnCooldown& capped) {
  Parameters parameters = Parameters::Value().Add("placement", capped.placement);
  // The plain context is used, so even a shifted placement reports the current level here.
  AddPlace(parameters, Context().GetPlayContext());
  TrackService("InterstitialOnCooldown", parameters.Build());
}

void AdvertisingEvents::OnInterstitialAdWatched(const Corvath::Ads::InterstitialAdWatched& watched) {
  Parameters parameters = WatchedAdParameters(watched);
  // The signal brings its own level and mode, and the same two values go to the attribution event
  // below, so no shift is applied to either.
  parameters.Add("level", watched.Level).Add("mode", watched.Mode);
  AddShownAdRevenue(parameters, watched.Result, watched.Revenue);
  TrackService("ShowAdInt", parameters.Build());
  // The fields are filled by position and several neighbours are strings, so swapping source and
  // provider would still compile. The place takes its mode first and its level second, the reverse
  // of the order in which AddPlace writes them.
  TrackShownAdAttribution({"inter_", watched.Placement, watched.Result, watched.ADSource, watched.ADProvider,
                           watched.Revenue, watched.CreativeName, watched.ADDuration},
                          {watched.Mode, watched.Level});
}

void AdvertisingEvents::OnAdClicked(const Corvath::Ads::AdClicked& clicked) {
  Parameters parameters = Parameters::Value()
                              .Add("placement", clicked.Placement)
                              .Add("ad_source", clicked.ADSource)
                              .Add("ad_provider", clicked.ADProvider)
                              .Add("revenue", clicked.Revenue)
                              .Add("creative_name", clicked.CreativeName)
                              .Add("ad_unit_name", clicked.ADUnitName)
                              .Add("ad_format", AdTypeName(clicked.AdType))
                              .Add("time", clicked.Time);
  // A click is reported with the plain context, without the step back for shifted placements.
  AddPlace(parameters, Context().GetPlayContext());
  TrackService("AdClicked", parameters.Build());
}

// An app-open ad comes on the return to the game: the time attack and the modes have already counted the
// level the player is on, a challenge has not.
void AdvertisingEvents::OnAppOpenAdWatched(const Corvath::Ads::AppOpenAdWatched& watched) {
  Place place = Context().GetPlayContext();
  // The time attack has to be asked first, since a challenge may count as active during it. Time
  // attack at level 5 gives 4 and an ordinary mode at level 12 gives 11, while a challenge at
  // level 3 stays 3.
  if (Context().IsTimeAttackActive() || !Context().Challenges().Active()) --place.Level;
  Parameters parameters = Parameters::Value().Add("placement", watched.placement).Add("adProvider", watched.adProvider);
  AddPlace(parameters, place);
  TrackService("ShowAdAppOpen",
               parameters.Add("result", EnumName{std::string(engine::EnumToName(watched.result))}).Build());
}

void AdvertisingEvents::OnRewardedAdWatched(const Corvath::Ads::RewardedAdWatched& watched) {
  Place place = AdPlace(watched.Placement);
  // Replaces both mode and level, so no part of the context or of its shift is left for a special
  // placement.
  if (IsSpecialPlacement(watched.Placement)) place = {player_->LastPlayedMode(), player_->LastPlayedLevelNum()};
  Parameters parameters = WatchedAdParameters(watched);
  AddPlace(parameters, place);
  parameters.Add("isAdsRemoved", watched.IsAdsRemoved);
  AddShownAdRevenue(parameters, watched.Result, watched.Revenue);
  TrackService("ShowAdRewarded", parameters.Build());
  // Given the same place as the service event, so a special or shifted placement reads alike in
  // both destinations.
  TrackShownAdAttribution({"reward_", watched.Placement, watched.Result, watched.ADSource, watched.ADProvider,
                           watched.Revenue, watched.CreativeName, watched.ADDuration},
                          place);
}

// Sends one of two events for an ad that was shown or attempted. A completed ad gives "closed"
// with its revenue and creative, and any other result gives "failed" with the placement and the
// reason. The kind, "inter_" or "reward_", starts the name in both cases.
void AdvertisingEvents::TrackShownAdAttribution(const ShownAd& ad, const Place& place) const {
  Parameters parameters;
  AddPlace(parameters, place);
  if (ad.result != kWatchedResult) {
    // Results that contain "RC_Reason" share one event name, such as "inter_failed_RC_Reason", and
    // are told apart by the parameter. Any other result becomes part of the name: "Skipped" would
    // give "inter_failed_Skipped". The text may stand anywhere for this test, while
    // AdFailureReason strips its prefix only from the start.
    const bool isReason = ad.result.find("RC_Reason") != std::string::npos;
    parameters.Add("placement", ad.placement).Add("RC_Reason", AdFailureReason(ad.result));
    TrackAttribution(std::string(ad.kind) + "failed_" + (isReason ? std::string("RC_Reason") : ad.result),
                     parameters.Build());
    // Leaving here keeps revenue out of the failed events altogether.
    return;
  }
  parameters.Add("ad_provider", ad.provider)
      .Add("ad_source", ad.source)
      .Add("revenue", ad.revenue)
      .Add("creative_name", ad.creativeName)
      .Add("time", ad.duration);
  // The placement moves into the name here, whereas a failed event carries it as a parameter.
  TrackAttribution(std::string(ad.kind) + "closed_" + GameAnalyticsContext::AttributionSuffix(ad.placement),
                   parameters.Build());
}

void AdvertisingEvents::OnBannerRequested(const Corvath::Ads::BannerRequested& request) {
  // These fields are sent whatever isAdAvailable says, so a reader of the event needs that flag to
  // tell whether they describe a loaded banner.
  const Corvath::Ads::AdInfo& loaded = request.loadedAdInfo;
  Parameters parameters = Parameters::Value()
                              .Add("ad_provider", loaded.AdMediator)
                              .Add("creative_name", loaded.CreativeName)
                              .Add("ad_unit_name", loaded.AdUnitName)
                              .Add("ad_source", loaded.AdSource)
                              .Add("placement", request.placement);
  AddPlace(parameters, Context().GetPlayContext());
  TrackService(
      "ShowBanner",
      parameters.Add("isAdAvailable", request.isAdAvailable).Add("isAdsRemoved", request.isAdsRemoved).Build());
}

void AdvertisingEvents::OnMRecRequested(const Corvath::Ads::MRecRequested& request) {
  const Corvath::Ads::AdInfo& loaded = request.loadedAdInfo;
  // Same layout as the banner event, with the loaded ad's revenue added and, at the end, whether
  // the request succeeded.
  Parameters parameters = Parameters::Value()
                              .Add("ad_provider", loaded.AdMediator)
                              .Add("revenue", loaded.Revenue)
                              .Add("creative_name", loaded.CreativeName)
                              .Add("ad_unit_name", loaded.AdUnitName)
                              .Add("ad_source", loaded.AdSource)
                              .Add("placement", request.placement);
  AddPlace(parameters, Context().GetPlayContext());
  TrackService("ShowMRec", parameters.Add("isSuccessfully", request.isSuccessfully)
                               .Add("isAdAvailable", request.isAdAvailable)
                               .Add("isAdsRemoved", request.isAdsRemoved)
                               .Build());
}

void AdvertisingEvents::OnImpressionReceived(const Corvath::Ads::AdRevenueReceived& impression) {
  const Corvath::Ads::AdRevenueInfo& info = impression.AdRevenueInfo;
  // Stops a negative revenue before either destination sees it. Each consumer of the signal that
  // calls this filter logs its own warning.
  if (!IsReportableAdRevenue(info)) return;
  // Taken once for both events and without any shift, so an impression carries the level that is
  // current when its revenue arrives.
  const Place place = Context().GetPlayContext();
  Parameters parameters = Parameters::Value()
                              .Add("ad_provider", info.AdMediator)
                              .Add("ad_source", info.NetworkName)
                              .Add("ad_unit_name", info.AdUnitIdentifier)
                              .Add("ad_format", AdTypeName(info.AdFormat))
                              .Add("value", info.Revenue)
                              .Add("currency", info.Currency)
                              .Add("creative_name", info.CreativeIdentifier)
                              .Add("placement", info.Placement);
  AddPlace(parameters, place);
  TrackService("ad_impression",
               parameters.Add("location", info.Country).Add("network_placement", info.NetworkPlacement).Build());
  // Banners, medium rectangles and app-open ads end here with the service event alone. The choice
  // goes by the signal's own AdType, while "ad_format" above is read from the info.
  if (impression.AdType != AdType::Interstitial && impression.AdType != AdType::Rewarded) return;
  Parameters attribution;
  AddPlace(attribution, place);
  attribution.Add("ad_provider", info.AdMediator)
      .Add("ad_source", info.NetworkName)
      .Add("revenue", info.Revenue)
      .Add("creative_name", info.CreativeIdentifier);
  // The check above leaves only two formats, so whatever is not an interstitial is rewarded.
  const char* kind = impression.AdType == AdType::Interstitial ? "inter_impression_" : "reward_impression_";
  TrackAttribution(kind + GameAnalyticsContext::AttributionSuffix(info.Placement), attribution.Build());
}

}  // namespace Game
