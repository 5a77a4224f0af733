#pragma once

#include "ads/Advertiser/AdsConfigs.h"

namespace Game::Ads::testing {

// Medium rectangles on, past overall level 4, never on the rate-us window, with the given extra rule.
inline Corvath::Ads::GeneralAdsConfig MrecTestConfig(Corvath::Ads::MrecRuleType type, bool withBar, int fromWindow) {
  Corvath::Ads::GeneralAdsConfig config;
  config.ShowMRec = true;
  config.LevelToShowMRec = 4;
  config.AdditionalMrecConfigs = Corvath::Ads::AdditionalMrecConfigs{{"RateUsWindow"}, type, withBar, fromWindow};
  return config;
}

}  // namespace Game::Ads::testing
