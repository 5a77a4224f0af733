/*
 * Holds the settings of the idle break and the return break as plain records, one JSON key for
 * each. A wrapper struct ties its key to the record, and DescribeRanges gives the limits for the
 * record's numbers. Placement, reward and timing code share the wrappers and read the values when
 * they need them. A fresh record is disabled, with zero times and a zero reward.
 */
#pragma once

#include <cstdint>

#include "framework/configs/ConfigClass.h"
#include "framework/configs/ConfigJson.h"
#include "framework/configs/ConfigRanges.h"
#include "game/Ads/AdBreakTypes.h"

namespace Game::Ads {

// "idle_ad_config": the break offered after a while without touch.
struct IdleAdConfig {
  bool IsEnabled = false;
  // The break's request carries this on, and the runner hands its negation to the advertiser:
  // false asks for an interstitial.
  bool UseAppOpenAds = false;
  std::int32_t MinLevel = 0;
  std::int32_t CooldownSeconds = 0;
  std::int32_t IdleAdTimerAndroid = 0;
  std::int32_t IdleAdTimerIos = 0;
  // The type is written in full because the member has the same name, which would otherwise change
  // what RewardType means inside the struct.
  Game::Ads::RewardType RewardType = Game::Ads::RewardType::Coins;
  std::int32_t RewardAmount = 0;

  // The game runs the Android value.
  std::int32_t IdleAdTimer() const { return IdleAdTimerAndroid; }
};
MORDANE_CONFIG_RECORD(IdleAdConfig, IsEnabled, UseAppOpenAds, MinLevel, CooldownSeconds, IdleAdTimerAndroid,
                      IdleAdTimerIos, RewardType, RewardAmount)
// A reward that takes coins is no reward: the value is refused.
inline void DescribeRanges(Corvath::Configs::RangeChecker& check, IdleAdConfig& config) {
  check.Clamp("MinLevel", config.MinLevel, 0, 100000);
  check.Clamp("CooldownSeconds", config.CooldownSeconds, 0, 86400);
  // The lower bound is 1, while the cooldown may be 0: without a cooldown the next break still
  // waits one idle period.
  check.Clamp("IdleAdTimerAndroid", config.IdleAdTimerAndroid, 1, 86400);
  check.Clamp("IdleAdTimerIos", config.IdleAdTimerIos, 1, 86400);
  check.Refuse("RewardAmount", config.RewardAmount, 0, 100000);
}

struct IdleAdConfigs {
  Game::Ads::IdleAdConfig IdleAdConfig;

  static void DescribeConfig(Corvath::Configs::ConfigDescriber<IdleAdConfigs>& config) {
    config.Json("IdleAdConfig", &IdleAdConfigs::IdleAdConfig, {.key = "idle_ad_config"});
  }
};

// "app_open_interstitial": the break offered on a return to the game.
struct AppOpenAdConfig {
  bool IsEnabled = false;
  bool UseAppOpenAds = false;
  std::int32_t MinOverallLevel = 0;
  std::int32_t CooldownSeconds = 0;
  // Seconds by which a watched rewarded ad delays the next break. With a cooldown of 300 and 60
  // here, an ad 100 s after the break leaves 260 s to wait.
  std::int32_t AddCooldownOnRewardedSec = 0;
  // An inclusive minimum in seconds: with 30, a return after 29.9 s brings no break and one after
  // 30 s does.
  std::int32_t AppBackgroundMinTime = 0;
  Game::Ads::RewardType RewardType = Game::Ads::RewardType::Coins;
  std::int32_t RewardAmount = 0;
};
MORDANE_CONFIG_RECORD(AppOpenAdConfig, IsEnabled, UseAppOpenAds, MinOverallLevel, CooldownSeconds,
                      AddCooldownOnRewardedSec, AppBackgroundMinTime, RewardType, RewardAmount)
inline void DescribeRanges(Corvath::Configs::RangeChecker& check, AppOpenAdConfig& config) {
  check.Clamp("MinOverallLevel", config.MinOverallLevel, 0, 100000);
  check.Clamp("CooldownSeconds", config.CooldownSeconds, 0, 86400);
  check.Clamp("AddCooldownOnRewardedSec", config.AddCooldownOnRewardedSec, 0, 86400);
  check.Clamp("AppBackgroundMinTime", config.AppBackgroundMinTime, 0, 86400);
  check.Refuse("RewardAmount", config.RewardAmount, 0, 100000);
}

struct AppOpenAdConfigs {
  Game::Ads::AppOpenAdConfig AppOpenAdConfig;

  static void DescribeConfig(Corvath::Configs::ConfigDescriber<AppOpenAdConfigs>& config) {
    config.Json("AppOpenAdConfig", &AppOpenAdConfigs::AppOpenAdConfig, {.key = "app_open_interstitial"});
  }
};

}  // namespace Game::Ads
