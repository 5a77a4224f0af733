/*
 * Holds the tunable values of the ad layer as plain structs that are filled from JSON. Record
 * structs are followed by a macro call listing their members, and AdsConfigs gathers five records,
 * binding each to its own JSON key in DescribeConfig. Enum names are declared ahead of the records
 * that use them, because JSON carries enums as text. The initialisers matter: a member absent from
 * the JSON keeps the value written here. Apart from matching level ranges and picking the Android
 * ids, the code decides nothing; the advertiser compares switches and thresholds itself.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "framework/configs/ConfigClass.h"
#include "framework/configs/ConfigJson.h"

namespace Corvath::Ads {

enum class MrecRuleType { ChampionshipBarAvailabilityBased = 0, MrecWindowNumberBased = 1 };
// JSON carries the name, not the number: "ByRevenueValue" reads as the value 1.
enum class AdMediatorUsageType { ByLevelNumber = 0, ByRevenueValue = 1 };

}  // namespace Corvath::Ads

// The namespace is closed around these macro calls, so every name in them is fully qualified. A
// new enumerator needs its own pair here to be readable by name.
MORDANE_ENUM_NAMES(Corvath::Ads::MrecRuleType,
                   {Corvath::Ads::MrecRuleType::ChampionshipBarAvailabilityBased, "ChampionshipBarAvailabilityBased"},
                   {Corvath::Ads::MrecRuleType::MrecWindowNumberBased, "MrecWindowNumberBased"});
MORDANE_ENUM_NAMES(Corvath::Ads::AdMediatorUsageType,
                   {Corvath::Ads::AdMediatorUsageType::ByLevelNumber, "ByLevelNumber"},
                   {Corvath::Ads::AdMediatorUsageType::ByRevenueValue, "ByRevenueValue"});

namespace Corvath::Ads {

struct PlacementsCappingSetup {
  std::vector<std::string> PlacementsGroup;
  float TimeCapping = 0;
};
MORDANE_CONFIG_RECORD(PlacementsCappingSetup, PlacementsGroup, TimeCapping)

struct AdditionalMrecConfigs {
  std::vector<std::string> NoMrecWindows;
  // The field shares its type's name and hides it inside the struct, so the declaration spells the
  // type with its namespace. The same pattern recurs in the structs below.
  Corvath::Ads::MrecRuleType MrecRuleType = MrecRuleType::ChampionshipBarAvailabilityBased;
  bool ShowMrecWithChampionshipBar = false;
  std::int32_t LevelCompleteWindowNumToShowMrec = 0;
};
MORDANE_CONFIG_RECORD(AdditionalMrecConfigs, NoMrecWindows, MrecRuleType, ShowMrecWithChampionshipBar,
                      LevelCompleteWindowNumToShowMrec)

// "interstitial": the switches and thresholds of every ad the facade shows.
struct GeneralAdsConfig {
  // While false, an interstitial request is refused once the adapter and no-ads checks have
  // passed.
  bool InterstitialsEnabled = false;
  // Lowest level that passes, inclusive: with 5, level 4 is refused and level 5 passes. At 0 no
  // level from 0 up is held back.
  std::int32_t SortLevelToShowAd = 0;
  std::int32_t TimeAttackLevelToShowAd = 0;
  std::int32_t ChallengesLevelToShowAd = 0;
  // Also the threshold for any mode other than Sort, TimeAttack and Challenges, since the level
  // rule falls through to it.
  std::int32_t ShapesLevelToShowAd = 0;
  bool ShowSettingsAd = false;
  // Consulted for placements whose name contains "Home"; ShowSettingsAd works the same way for
  // "Settings".
  bool ShowHomeAd = false;
  float GlobalTimeCapping = 0;
  bool ShowBanner = true;
  // Inclusive like the interstitial levels, and looked at only when ShowBanner is on.
  std::int32_t LevelToShowBanner = 0;
  bool ShowAppStartAd = true;
  // Compared strictly against the session count: with 2, sessions 1 and 2 are refused and session
  // 3 passes. With 0 the first session already passes.
  std::int32_t AppStartCountToShowAd = 0;
  bool ShowMRec = false;
  std::int32_t LevelToShowMRec = 0;
  // Optional, so a missing block can be told apart from one holding only defaults; test it before
  // dereferencing.
  std::optional<Corvath::Ads::AdditionalMrecConfigs> AdditionalMrecConfigs;
  std::optional<std::string> NoAdsIapProductId;
  std::optional<std::string> NoAdsIapProductIdIos;
  // Empty when the JSON leaves it out. Each entry ties a group of placements to one time value.
  std::vector<PlacementsCappingSetup> SpecificCappings;
};
MORDANE_CONFIG_RECORD(GeneralAdsConfig, InterstitialsEnabled, SortLevelToShowAd, TimeAttackLevelToShowAd,
                      ChallengesLevelToShowAd, ShapesLevelToShowAd, ShowSettingsAd, ShowHomeAd, GlobalTimeCapping,
                      ShowBanner, LevelToShowBanner, ShowAppStartAd, AppStartCountToShowAd, ShowMRec, LevelToShowMRec,
                      AdditionalMrecConfigs, NoAdsIapProductId, NoAdsIapProductIdIos, SpecificCappings)

// "interstitials_capping".
struct InterstitialsCappingConfig {
  // On unless the JSON says otherwise: an empty object still reads as true.
  bool ShouldUseGlobalCapping = true;
  float BetweenInterstitialsCapping = 0;
  float BetweenRewardedAndInterstitialCapping = 0;
};
MORDANE_CONFIG_RECORD(InterstitialsCappingConfig, ShouldUseGlobalCapping, BetweenInterstitialsCapping,
                      BetweenRewardedAndInterstitialCapping)

struct AdMediatorSelectionLevelConfig {
  std::string MediatorName;
  std::int32_t MinLevel = 0;
  // Negative: no upper bound.
  std::int32_t MaxLevel = -1;

  // Both bounds are inclusive: 10 to 20 accepts 10 and 20 but not 21. With 51 and -1, level 50
  // fails and 100000 matches. A MaxLevel of 0 is a real bound, so only negative values lift it,
  // and the default record matches every level from 0 up.
  bool Matches(int level) const { return MinLevel <= level && (MaxLevel < 0 || level <= MaxLevel); }
};
MORDANE_CONFIG_RECORD(AdMediatorSelectionLevelConfig, MediatorName, MinLevel, MaxLevel)

// "ad_mediators_provider".
struct AdMediatorsProviderConfig {
  bool IsEnabled = false;
  std::int32_t MinOverallLevel = 0;
  AdMediatorUsageType SelectionType = AdMediatorUsageType::ByLevelNumber;
  // Holds no list at all when absent, which differs from an empty list, so check it before
  // indexing.
  std::optional<std::vector<AdMediatorSelectionLevelConfig>> SelectionLevels;
};
MORDANE_CONFIG_RECORD(AdMediatorsProviderConfig, IsEnabled, MinOverallLevel, SelectionType, SelectionLevels)

// The keys and unit ids of one mediation service; the game runs the Android values.
struct AdMediatorSettings {
  // Values for both platforms are stored side by side, but the accessors below return only the
  // Android ones; changing an Ios field has no effect on them.
  std::string IosSdkKey;
  std::string AndroidSdkKey;
  std::string IosBannerAdUnitId;
  std::string IosMrecAdUnitId;
  std::string IosInterstitialAdUnitId;
  std::string IosRewardedAdUnitId;
  std::string IosAppOpenAdUnitId;
  std::string AndroidBannerAdUnitId;
  std::string AndroidMrecAdUnitId;
  std::string AndroidInterstitialAdUnitId;
  std::string AndroidRewardedAdUnitId;
  std::string AndroidAppOpenAdUnitId;

  // The accessors return references into this object, so a caller that keeps one must not outlive
  // the settings.
  const std::string& SdkKey() const { return AndroidSdkKey; }
  const std::string& BannerAdUnitId() const { return AndroidBannerAdUnitId; }
  const std::string& MrecAdUnitId() const { return AndroidMrecAdUnitId; }
  const std::string& InterstitialAdUnitId() const { return AndroidInterstitialAdUnitId; }
  const std::string& RewardedAdUnitId() const { return AndroidRewardedAdUnitId; }
  const std::string& AppOpenAdUnitId() const { return AndroidAppOpenAdUnitId; }
};

// Lists the inherited fields once for the two derived records, whose macro calls must name them
// explicitly. A field added to AdMediatorSettings belongs here as well. The list has no trailing
// comma, so it can stand alone or be followed by more members.
#define CORVATH_AD_MEDIATOR_SETTINGS_MEMBERS                                                                  \
  IosSdkKey, AndroidSdkKey, IosBannerAdUnitId, IosMrecAdUnitId, IosInterstitialAdUnitId, IosRewardedAdUnitId, \
      IosAppOpenAdUnitId, AndroidBannerAdUnitId, AndroidMrecAdUnitId, AndroidInterstitialAdUnitId,            \
      AndroidRewardedAdUnitId, AndroidAppOpenAdUnitId

// "mediator_app_lovin_max_units": the first service's record, with its header-bidding partner's slots.
struct AppLovinMaxSettings : AdMediatorSettings {
  std::string IosAmazonAppId;
  std::string AndroidAmazonAppId;
  std::string IosAmazonBannerAdUnitId;
  std::string AndroidAmazonBannerAdUnitId;
  std::string IosAmazonMrecAdUnitId;
  std::string AndroidAmazonMrecAdUnitId;
  std::string IosAmazonLeaderAdUnitId;
  std::string AndroidAmazonLeaderAdUnitId;
  std::string IosAmazonInterstitialAdUnitId;
  std::string AndroidAmazonInterstitialAdUnitId;
  std::string IosAmazonRewardedAdUnitId;
  std::string AndroidAmazonRewardedAdUnitId;
  std::string IosAmazonAppOpenAdUnitId;
  std::string AndroidAmazonAppOpenAdUnitId;

  // As in the base struct, only the Android half of each pair is returned.
  const std::string& AmazonAppKey() const { return AndroidAmazonAppId; }
  const std::string& AmazonBannerAdUnitId() const { return AndroidAmazonBannerAdUnitId; }
  const std::string& AmazonMrecAdUnitId() const { return AndroidAmazonMrecAdUnitId; }
  const std::string& AmazonLeaderAdUnitId() const { return AndroidAmazonLeaderAdUnitId; }
  const std::string& AmazonInterstitialAdUnitId() const { return AndroidAmazonInterstitialAdUnitId; }
  const std::string& AmazonRewardedAdUnitId() const { return AndroidAmazonRewardedAdUnitId; }
  const std::string& AmazonAppOpenAdUnitId() const { return AndroidAmazonAppOpenAdUnitId; }
};
MORDANE_CONFIG_RECORD(AppLovinMaxSettings, CORVATH_AD_MEDIATOR_SETTINGS_MEMBERS, IosAmazonAppId, AndroidAmazonAppId,
                      IosAmazonBannerAdUnitId, AndroidAmazonBannerAdUnitId, IosAmazonMrecAdUnitId,
                      AndroidAmazonMrecAdUnitId, IosAmazonLeaderAdUnitId, AndroidAmazonLeaderAdUnitId,
                      IosAmazonInterstitialAdUnitId, AndroidAmazonInterstitialAdUnitId, IosAmazonRewardedAdUnitId,
                      AndroidAmazonRewardedAdUnitId, IosAmazonAppOpenAdUnitId, AndroidAmazonAppOpenAdUnitId)

// "mediator_level_play_units".
struct LevelPlaySettings : AdMediatorSettings {};
// The struct adds no fields; being a type of its own lets it have a separate record and JSON key.
MORDANE_CONFIG_RECORD(LevelPlaySettings, CORVATH_AD_MEDIATOR_SETTINGS_MEMBERS)

// Every live-tuned value of the ad layer, filled once at start.
struct AdsConfigs {
  GeneralAdsConfig General;
  Corvath::Ads::InterstitialsCappingConfig InterstitialsCappingConfig;
  Corvath::Ads::AdMediatorsProviderConfig AdMediatorsProviderConfig;
  Corvath::Ads::AppLovinMaxSettings AppLovinMaxSettings;
  Corvath::Ads::LevelPlaySettings LevelPlaySettings;

  // Binds each member pointer to a property name and a JSON key. The two differ: General is read
  // from "interstitial", so renaming the member must leave the key alone or the stored values no
  // longer reach it.
  static void DescribeConfig(Corvath::Configs::ConfigDescriber<AdsConfigs>& config) {
    config.Json("General", &AdsConfigs::General, {.key = "interstitial"})
        .Json("InterstitialsCappingConfig", &AdsConfigs::InterstitialsCappingConfig, {.key = "interstitials_capping"})
        .Json("AdMediatorsProviderConfig", &AdsConfigs::AdMediatorsProviderConfig, {.key = "ad_mediators_provider"})
        .Json("AppLovinMaxSettings", &AdsConfigs::AppLovinMaxSettings, {.key = "mediator_app_lovin_max_units"})
        .Json("LevelPlaySettings", &AdsConfigs::LevelPlaySettings, {.key = "mediator_level_play_units"});
  }
};

}  // namespace Corvath::Ads
