/*
 * Defines the messages that the ad code sends over the signal bus, as plain structs without
 * behaviour. They fall into the mediator choice, the events of the adapters and the events of the
 * facade. A subscriber picks a message by its C++ type, so even structs with equal or no fields
 * must stay separate types. Many text fields start as "N/A", which remains as the value when a
 * sender leaves them unset.
 */
#pragma once

#include <string>

#include "ads/Advertiser/AdTypes.h"

namespace Corvath::Ads {

// The mediator choice (the start signal InitialiseAdMediators is the flow's).
struct UpdateAdMediatorProvider {
  // The provider reads just one of the three numbers, chosen by CurrentMode: "TimeAttack" and
  // "Mordane" take their own, and any other text takes this one.
  int SortLevelNumber = 0;
  int MordaneLevelNumber = 0;
  int TimeAttackLevelNumber = 0;
  std::string CurrentMode;
};
struct AdMediatorSelected {
  // The selection type tells which fields are filled: "ByRevenueValue" sets AdType and Revenue,
  // "ByLevelNumber" sets Mode and Level, and the rest keep their defaults.
  std::string SelectionType = "N/A";
  std::string SelectedAdMediator = "N/A";
  std::string AdType = "N/A";
  double Revenue = 0;
  int Level = 0;
  std::string Mode = "N/A";
};

// Fired by the adapters.
struct AdClicked {
  std::string Placement;
  std::string ADSource;
  std::string ADProvider;
  double Revenue = 0;
  std::string CreativeName;
  std::string ADUnitName;
  // The type is written in full because the member has the same name and would otherwise clash
  // with it inside the struct.
  Corvath::Ads::AdType AdType = Corvath::Ads::AdType::Interstitial;
  float Time = 0;
};
struct AdDisplayed {
  Corvath::Ads::AdRevenueInfo AdRevenueInfo;
};
struct RewardedAdAvailabilityChanged {
  bool IsAvailable = false;
};
struct InterstitialAdAvailabilityChanged {
  bool IsAvailable = false;
};
struct AdRevenueReceived {
  Corvath::Ads::AdType AdType = Corvath::Ads::AdType::Interstitial;
  Corvath::Ads::AdRevenueInfo AdRevenueInfo;
};
// The app-open records: Message carries the unit id of the callback, AdType "AppLovinAppOpen".
struct AppOpenAdRecord {
  std::string Message = "N/A";
  std::string AdFormat = "N/A";
  std::string AdUnitId = "N/A";
  std::string NetworkName = "N/A";
  std::string Placement = "N/A";
  std::string AdType = "N/A";
};
// These add nothing to the base record; the separate type is what says which event happened.
struct AppOpenAdLoaded : AppOpenAdRecord {};
struct AppOpenAdDisplayed : AppOpenAdRecord {};
struct AppOpenDisplayFailed : AppOpenAdRecord {};
struct AppOpenAdClicked : AppOpenAdRecord {};
struct AppOpenAdHidden : AppOpenAdRecord {};
// Stands apart from AppOpenAdRecord because it carries error details in place of the network,
// placement and unit fields.
struct AppOpenAdLoadFailed {
  std::string Message = "N/A";
  std::string AdLoadFailureInfo = "N/A";
  std::string ErrorCode = "N/A";
  int MediatedNetworkErrorCode = 0;
  std::string AdType = "N/A";
};

// Fired by the facade.
struct PotentialShowAd {
  Corvath::Ads::AdType AdType = Corvath::Ads::AdType::Interstitial;
  int Level = 0;
  std::string Mode;
  std::string Placement;
};
struct BannerRequested {
  std::string placement = "N/A";
  bool isAdAvailable = false;
  bool isAdsRemoved = false;
  AdInfo loadedAdInfo;
};
struct BannerStarted {
  std::string placement;
};
// Empty on purpose: the arrival of the signal is the whole message.
struct BannerEnded {};
struct MRecRequested {
  std::string placement = "N/A";
  bool isAdAvailable = false;
  bool isAdsRemoved = false;
  bool isSuccessfully = false;
  AdInfo loadedAdInfo;
};
struct MrecStarted {};
struct MrecEnded {};
struct InterstitialAdRequested {
  std::string placement;
  bool isAdAvailable = false;
};
struct InterstitialAdOnCooldown {
  std::string placement;
};
struct InterstitialAdWatched {
  int Level = 0;
  std::string Mode = "N/A";
  std::string Placement = "N/A";
  // The result is text here and in RewardedAdWatched, whereas AppOpenAdWatched carries the
  // AdResult enum itself.
  std::string Result = "N/A";
  std::string ADSource = "N/A";
  std::string ADProvider = "N/A";
  float ADDuration = 0;
  double Revenue = 0;
  std::string CreativeName = "N/A";
  std::string ADUnitName = "N/A";
};
struct RewardedAdWatched {
  std::string Placement = "N/A";
  std::string Result = "N/A";
  std::string ADSource = "N/A";
  std::string ADProvider = "N/A";
  float ADDuration = 0;
  double Revenue = 0;
  std::string CreativeName = "N/A";
  std::string ADUnitName = "N/A";
  // Rewarded ads stay available after ads are removed, so a watch can happen in either state.
  bool IsAdsRemoved = false;
};
struct AppOpenAdWatched {
  std::string placement = "N/A";
  // The trailing underscore keeps the name apart from the standard NULL macro.
  AdResult result = AdResult::NULL_;
  std::string adProvider = "N/A";
};

}  // namespace Corvath::Ads
