/*
 * Checks that the config records read correctly from JSON, first from small inline objects and
 * then from the packaged default files. The first test pins defaults, enum names and level ranges;
 * the second guards the shipped unit ids.
 */
#include "ads/Advertiser/AdsConfigs.h"

#include <gtest/gtest.h>

#include "engine/resources/ResourceStore.h"

namespace Corvath::Ads {
namespace {

// An empty object stands for a config with every member missing, so the values checked are the
// struct initialisers.
TEST(AdsConfigsTest, AbsentMembersKeepTheirDefaultsAndEnumerationsReadByName) {
  const auto general = Configs::ReadJson<GeneralAdsConfig>(nlohmann::json::object());
  EXPECT_FALSE(general.InterstitialsEnabled);
  EXPECT_TRUE(general.ShowBanner);
  EXPECT_TRUE(general.ShowAppStartAd);
  EXPECT_TRUE(general.SpecificCappings.empty());
  EXPECT_TRUE(Configs::ReadJson<InterstitialsCappingConfig>(nlohmann::json::object()).ShouldUseGlobalCapping);

  const auto provider = Configs::ReadJson<AdMediatorsProviderConfig>(nlohmann::json::parse(
      R"({"IsEnabled": true, "SelectionType": "ByRevenueValue",
          "SelectionLevels": [{"MediatorName": "LevelPlay", "MinLevel": 51, "MaxLevel": -1}]})"));
  EXPECT_EQ(provider.SelectionType, AdMediatorUsageType::ByRevenueValue);
  ASSERT_TRUE(provider.SelectionLevels);
  // MaxLevel is -1, so only the lower bound of 51 counts: 100000 matches and 50 does not.
  EXPECT_TRUE((*provider.SelectionLevels)[0].Matches(100000));
  EXPECT_FALSE((*provider.SelectionLevels)[0].Matches(50));
}

TEST(AdsConfigsTest, PackagedDefaultsCarryUnitIdsForEveryFormatAndNoKeys) {
  const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
  const auto max = Configs::ReadJson<AppLovinMaxSettings>(resources.LoadJson("Configs/mediator_app_lovin_max_units"));
  // Loops over pointers to the accessors' results, which avoids copying the strings; max must stay
  // alive throughout.
  for (const std::string* unit : {&max.BannerAdUnitId(), &max.MrecAdUnitId(), &max.InterstitialAdUnitId(),
                                  &max.RewardedAdUnitId(), &max.AppOpenAdUnitId()}) {
    EXPECT_FALSE(unit->empty());
  }
  EXPECT_TRUE(max.SdkKey().empty());
  const auto levelPlay = Configs::ReadJson<LevelPlaySettings>(resources.LoadJson("Configs/mediator_level_play_units"));
  EXPECT_FALSE(levelPlay.InterstitialAdUnitId().empty());
  EXPECT_FALSE(levelPlay.RewardedAdUnitId().empty());
  EXPECT_TRUE(levelPlay.SdkKey().empty());
}

}  // namespace
}  // namespace Corvath::Ads
