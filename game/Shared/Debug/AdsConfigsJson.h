/*
 * Defines JSON writers for the ad configuration, so that SaveJson::ToJson can turn a whole
 * AdsConfigs object into JSON. The writers end with AdsConfigs, which gathers the general, capping
 * and mediator settings written above it. Only the members listed here reach the text, so a member
 * added to a record must be added to its list too.
 */
#pragma once

#include <string>

#include "ads/Advertiser/AdsConfigs.h"
#include "framework/saves/SaveJson.h"

// The ad configuration records written back as JSON, member by member under their own names (absent optional
// members left out), for the debug panel's configuration viewer.
namespace Corvath::Ads {

// Fixes the policy and JSON type of the save format for each writer, leaving just the record and
// its members to name. It is undefined again at the end, so the macro does not reach the files
// that include this header.
#define MORDANE_ADS_CONFIG_WRITER(Type, ...) \
  ENGINE_JSON_WRITER(::Corvath::Saves::SaveJson::SaveRecordPolicy, ::Corvath::Saves::Json, Type, __VA_ARGS__)

// The member names become the keys, so renaming a member also changes its key in the viewer's
// text.
MORDANE_ADS_CONFIG_WRITER(PlacementsCappingSetup, PlacementsGroup, TimeCapping)
MORDANE_ADS_CONFIG_WRITER(AdditionalMrecConfigs, NoMrecWindows, MrecRuleType, ShowMrecWithChampionshipBar,
                          LevelCompleteWindowNumToShowMrec)
MORDANE_ADS_CONFIG_WRITER(GeneralAdsConfig, InterstitialsEnabled, SortLevelToShowAd, TimeAttackLevelToShowAd,
                          ChallengesLevelToShowAd, ShapesLevelToShowAd, ShowSettingsAd, ShowHomeAd, GlobalTimeCapping,
                          ShowBanner, LevelToShowBanner, ShowAppStartAd, AppStartCountToShowAd, ShowMRec,
                          LevelToShowMRec, AdditionalMrecConfigs, NoAdsIapProductId, NoAdsIapProductIdIos,
                          SpecificCappings)
MORDANE_ADS_CONFIG_WRITER(InterstitialsCappingConfig, ShouldUseGlobalCapping, BetweenInterstitialsCapping,
                          BetweenRewardedAndInterstitialCapping)
MORDANE_ADS_CONFIG_WRITER(AdMediatorSelectionLevelConfig, MediatorName, MinLevel, MaxLevel)
MORDANE_ADS_CONFIG_WRITER(AdMediatorsProviderConfig, IsEnabled, MinOverallLevel, SelectionType, SelectionLevels)
MORDANE_ADS_CONFIG_WRITER(AppLovinMaxSettings, CORVATH_AD_MEDIATOR_SETTINGS_MEMBERS, IosAmazonAppId, AndroidAmazonAppId,
                          IosAmazonBannerAdUnitId, AndroidAmazonBannerAdUnitId, IosAmazonMrecAdUnitId,
                          AndroidAmazonMrecAdUnitId, IosAmazonLeaderAdUnitId, AndroidAmazonLeaderAdUnitId,
                          IosAmazonInterstitialAdUnitId, AndroidAmazonInterstitialAdUnitId, IosAmazonRewardedAdUnitId,
                          AndroidAmazonRewardedAdUnitId, IosAmazonAppOpenAdUnitId, AndroidAmazonAppOpenAdUnitId)
MORDANE_ADS_CONFIG_WRITER(LevelPlaySettings, CORVATH_AD_MEDIATOR_SETTINGS_MEMBERS)
MORDANE_ADS_CONFIG_WRITER(AdsConfigs, General, InterstitialsCappingConfig, AdMediatorsProviderConfig,
                          AppLovinMaxSettings, LevelPlaySettings)

#undef MORDANE_ADS_CONFIG_WRITER

}  // namespace Corvath::Ads
