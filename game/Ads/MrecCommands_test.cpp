// Where a level-end window may carry the medium-rectangle ad.

#include "game/Ads/MrecCommands.h"

#include <gtest/gtest.h>

#include "ads/testing/TestAdDoubles.h"
#include "game/Ads/testing/MrecTestConfig.h"

namespace Game::Ads {
namespace {

using Corvath::Ads::GeneralAdsConfig;
using Corvath::Ads::MrecRuleType;
const auto Config = Ads::testing::MrecTestConfig;

bool Allows(const GeneralAdsConfig& config, bool adsDisabled, int level, const std::string& window, bool bar,
            int number) {
  return !MrecRule::Refusal(config, adsDisabled, level, window) &&
         MrecRule::AllowsBeside(config, bar, number);
}

TEST(MrecRuleTest, TheSwitchesComeFirstThenTheBarDecidesByTheRuleType) {
  const GeneralAdsConfig byNumber = Config(MrecRuleType::MrecWindowNumberBased, false, 3);
  const GeneralAdsConfig byBar = Config(MrecRuleType::ChampionshipBarAvailabilityBased, true, 0);
  GeneralAdsConfig off = byNumber;
  off.ShowMRec = false;
  GeneralAdsConfig unknownType = Config(static_cast<MrecRuleType>(7), false, 99);
  GeneralAdsConfig noExtras = byNumber;
  noExtras.AdditionalMrecConfigs.reset();
  struct Case {
    const char* name;
    const GeneralAdsConfig& config;
    bool adsDisabled;
    int level;
    std::string window;
    bool bar;
    int number;
    bool allowed;
  };
  const Case cases[] = {
      {"switched off", off, false, 10, "LevelCompletedWindow", false, 9, false},
      {"ads removed", byNumber, true, 10, "LevelCompletedWindow", false, 9, false},
      {"level at the threshold", byNumber, false, 4, "LevelCompletedWindow", false, 9, false},
      {"level above the threshold", byNumber, false, 5, "LevelCompletedWindow", false, 1, true},
      {"excluded window", byNumber, false, 10, "RateUsWindow", false, 9, false},
      {"bar, window number below", byNumber, false, 10, "LevelCompletedWindow", true, 2, false},
      {"bar, window number reached", byNumber, false, 10, "LevelCompletedWindow", true, 3, true},
      {"bar, shown beside it", byBar, false, 10, "GiftBoxWindow", true, 1, true},
      {"bar, not beside it", Config(MrecRuleType::ChampionshipBarAvailabilityBased, false, 0), false, 10,
       "GiftBoxWindow", true, 999, false},
      {"bar, unknown rule type", unknownType, false, 10, "GiftBoxWindow", true, 1, true},
      {"no extra rules, no bar", noExtras, false, 10, "GiftBoxWindow", false, 1, true},
      {"no extra rules, bar", noExtras, false, 10, "GiftBoxWindow", true, 999, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Allows(c.config, c.adsDisabled, c.level, c.window, c.bar, c.number), c.allowed) << c.name;
  }
}

}  // namespace
}  // namespace Game::Ads
