/*
 * Pins the bonus arithmetic on a level reward of 30, first for the grant after the ad and then for
 * the label before it. The two differ on purpose in the expected numbers, so a change to one rule
 * should not be copied to the other.
 */
#include "game/Shared/Views/Windows/LevelBonus.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(LevelBonusTest, EachOfferKindGrantsAndNamesItsIncrease) {
  FixedAmountConfig fixed;
  fixed.AdditionalCoins = 100;
  FixedMultiplierConfig multiplier;
  multiplier.Multiplier = 3;
  const RouletteMultiplierConfig roulette;
  // Remote records that would take coins away add nothing instead.
  FixedAmountConfig belowReward;
  belowReward.AdditionalCoins = 10;
  FixedMultiplierConfig zero;
  zero.Multiplier = 0;
  struct Case {
    const CoinsAdditionalRewardConfig* config;
    int roulette;
    int increase;
    const char* type;
    const char* value;
  };
  // 100 - 30 gives 70, 30 * (3 - 1) gives 60 and a roulette stop at 4 gives 90. The amount 10 and
  // the multiplier 0 would give -20 and -30, so both are held at 0.
  for (const Case& c : {Case{&fixed, 1, 70, "FixedCoinsAmount", "70"},
                        Case{&multiplier, 1, 60, "FixedCoinsMultiplier", "x3"},
                        Case{&roulette, 1, 0, "RouletteMultiplier", "x1"},
                        Case{&roulette, 4, 90, "RouletteMultiplier", "x4"}, Case{nullptr, 1, 0, "None", ""},
                        Case{&belowReward, 1, 0, "FixedCoinsAmount", "0"}, Case{&zero, 1, 0, "FixedCoinsMultiplier", "x0"},
                        Case{&roulette, 0, 0, "RouletteMultiplier", "x0"}}) {
    const LevelBonusGrant grant = LevelBonus::Grant(c.config, 30, c.roulette);
    EXPECT_EQ(grant.increase, c.increase) << c.type;
    EXPECT_EQ(grant.offerType, c.type);
    EXPECT_EQ(grant.offerValue, c.value);
  }
}

TEST(LevelBonusTest, TheLabelBeforeTheAdShowsWhatTheRewardBecomesOrAdds) {
  FixedAmountConfig fixed;
  fixed.AdditionalCoins = 100;
  FixedMultiplierConfig multiplier;
  multiplier.Multiplier = 3;
  EXPECT_EQ(LevelBonus::OfferLabel(fixed, 30), "+100");
  // The label shows the whole product, 3 * 30, where the grant adds 60.
  EXPECT_EQ(LevelBonus::OfferLabel(multiplier, 30), "+90");
}

}  // namespace
}  // namespace Game
