/*
 * Checks which bonus offer a level gets and when a watched ad counts. The first two tests call the
 * static Choose and Admits directly, with records read from JSON or built by hand. The next two go
 * through an AdditionalLevelReward to see how a mode finds its record. The last one drives the ad
 * task with a test advertiser, running a frame before each result is read.
 */
#include "game/Shared/Currencies/AdditionalLevelReward.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/testing/TestAdDoubles.h"
#include "engine/loop/testing/TestEngine.h"

namespace Game {
namespace {

using Corvath::Ads::AdResult;
using ::testing::ElementsAre;

// A mode's record as remote configuration sends it.
CoinsAdditionalRewardConfigs Read(const char* text) {
  return Corvath::Configs::ReadJson<CoinsAdditionalRewardConfigs>(nlohmann::json::parse(text));
}

TEST(AdditionalLevelRewardTest, TheFirstOfferAdmittingTheLevelIsMade) {
  // The roulette range 5..20 lies inside the fixed amount's 1..100, so the order of the offers
  // decides there; the multiplier takes over from 101 without an upper end.
  const auto configs = Read(R"({
    "IsEnabled": true,
    "RouletteMultiplierConfig": {"LevelsToShowFromTo": [{"From": 5, "To": 20}], "ExcludedLevels": [13],
                                 "SectorsMultipliers": [2, 3], "SectorsColors": ["#FF0000", "#00FF00"],
                                 "SectorsAreas": [40, 60]},
    "FixedAmountConfig": {"LevelsToShowFromTo": [{"From": 1, "To": 100}], "AdditionalCoins": 100},
    "FixedMultiplierConfig": {"LevelsToShowFromTo": [{"From": 101, "To": -1}], "Multiplier": 3}
  })");
  struct Case {
    int level;
    CoinsAdditionalRewardType type;
  };
  // Level 12 suits both roulette and fixed amount, and roulette comes first. Level 13 is excluded
  // from roulette and 4 lies below its range, so both fall to the fixed amount. Level 101 is past
  // 100 and gets the multiplier, and 0 is in no range.
  for (const Case& c : {Case{12, CoinsAdditionalRewardType::RouletteRewardMultiplier},
                        Case{13, CoinsAdditionalRewardType::FixedAdditionalReward},
                        Case{4, CoinsAdditionalRewardType::FixedAdditionalReward},
                        Case{101, CoinsAdditionalRewardType::Multiplier},
                        Case{0, CoinsAdditionalRewardType::None}}) {
    const AdditionalReward found = AdditionalLevelReward::Choose(configs, c.level);
    EXPECT_EQ(found.first, c.type) << "level " << c.level;
    EXPECT_EQ(found.second == nullptr, c.type == CoinsAdditionalRewardType::None);
  }
  const auto roulette = AdditionalLevelReward::Choose(configs, 12).second;
  // The offer comes back as a pointer to its base, so the cast shows that the copy kept its full
  // type and the roulette's own fields.
  const auto* record = dynamic_cast<const RouletteMultiplierConfig*>(roulette.get());
  ASSERT_NE(record, nullptr);
  EXPECT_THAT(record->SectorsMultipliers, ElementsAre(2, 3));
  EXPECT_THAT(record->SectorsColors, ElementsAre("#FF0000", "#00FF00"));
  EXPECT_THAT(record->SectorsAreas, ElementsAre(40, 60));
  const auto fixed = AdditionalLevelReward::Choose(configs, 4).second;
  EXPECT_EQ(dynamic_cast<const FixedAmountConfig&>(*fixed).AdditionalCoins, 100);
}

TEST(AdditionalLevelRewardTest, RangesWithANegativeBoundAreOpenOnThatSide) {
  struct Case {
    LevelRange range;
    int level;
    bool admitted;
  };
  // The end values themselves are admitted, as 10, 30 and 5 show. Two negative bounds do not mean
  // "every level": -1..-1 refuses both 0 and 50.
  for (const Case& c : {Case{{-1, 10}, 10, true}, Case{{-1, 10}, 0, true}, Case{{-1, 10}, 11, false},
                        Case{{30, -1}, 30, true}, Case{{30, -1}, 29, false}, Case{{-1, -1}, 0, false},
                        Case{{-1, -1}, 50, false}, Case{{5, 5}, 5, true}}) {
    FixedAmountConfig offer;
    offer.LevelsToShowFromTo = {c.range};
    EXPECT_EQ(AdditionalLevelReward::Admits(offer, c.level), c.admitted)
        << c.range.From << ".." << c.range.To << " level " << c.level;
  }
  EXPECT_FALSE(AdditionalLevelReward::Admits(FixedAmountConfig{}, 1)) << "an empty range list";
}

TEST(AdditionalLevelRewardTest, NoBonusForAnUnknownModeAnAbsentOrSwitchedOffRecord) {
  auto config = std::make_shared<CoinRewardConfig>();
  const char* everyLevel = R"({"IsEnabled": true, "FixedAmountConfig": {"LevelsToShowFromTo": [{"From": 0, "To": -1}], "AdditionalCoins": 5}})";
  config->MordaneCoinsAdditionalRewardConfigs = Read(everyLevel);
  AdditionalLevelReward bonus(config, nullptr, {});
  EXPECT_EQ(bonus.TryGetAdditionalReward("Mordane", 7).first, CoinsAdditionalRewardType::FixedAdditionalReward);
  // Each mode misses for its own reason: the Sort record is absent, the time attack's pointer is
  // null, "Challenges" has no branch, and "mordane" differs in letter case.
  for (const char* mode : {"Sort", "TimeAttack", "Challenges", "mordane"}) {
    EXPECT_EQ(bonus.TryGetAdditionalReward(mode, 7).first, CoinsAdditionalRewardType::None) << mode;
  }
  // The reward shares this config object and reads it on each call, so switching the record off
  // shows at once.
  config->MordaneCoinsAdditionalRewardConfigs->IsEnabled = false;
  EXPECT_EQ(bonus.TryGetAdditionalReward("Mordane", 7).first, CoinsAdditionalRewardType::None);
}

// The time attack's record serves "TimeAttack" alone; without it the time attack has no bonus.
TEST(AdditionalLevelRewardTest, TheTimeAttackHasItsOwnRecord) {
  const char* everyLevel = R"({"IsEnabled": true, "FixedAmountConfig": {"LevelsToShowFromTo": [{"From": 0, "To": -1}], "AdditionalCoins": 5}})";
  auto timeAttack = std::make_shared<const std::optional<CoinsAdditionalRewardConfigs>>(Read(everyLevel));
  AdditionalLevelReward bonus(std::make_shared<CoinRewardConfig>(), timeAttack, {});
  EXPECT_EQ(bonus.TryGetAdditionalReward("TimeAttack", 5).first, CoinsAdditionalRewardType::FixedAdditionalReward);
  // The coin config is empty here, so an answer for "Sort" could come only from the time attack's
  // record, which must not serve it.
  EXPECT_EQ(bonus.TryGetAdditionalReward("Sort", 5).first, CoinsAdditionalRewardType::None);
  EXPECT_EQ(bonus.TryGetAdditionalReward("timeattack", 5).first, CoinsAdditionalRewardType::None);
  AdditionalLevelReward without(std::make_shared<CoinRewardConfig>(), nullptr, {});
  EXPECT_EQ(without.TryGetAdditionalReward("TimeAttack", 5).first, CoinsAdditionalRewardType::None);
}

TEST(AdditionalLevelRewardTest, OnlyAWatchedAdAnswersTrue) {
  engine::testing::TestEngine engine;
  auto advertiser = std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  AdditionalLevelReward bonus(std::make_shared<CoinRewardConfig>(), nullptr, {advertiser});
  struct Case {
    bool ready;
    AdResult result;
    bool watched;
  };
  // The second ad is shown but not watched. The third would count as watched, but it is not ready
  // and so is not shown.
  for (const Case& c : {Case{true, AdResult::Watched, true}, Case{true, AdResult::NULL_, false},
                        Case{false, AdResult::Watched, false}}) {
    advertiser->rewardedReady = c.ready;
    advertiser->rewardedResult = c.result;
    auto watching = bonus.WatchAdForReward("BonusRouletteCoinsLevelReward");
    engine.Frame();
    ASSERT_TRUE(watching.IsDone());
    EXPECT_EQ(watching.Result(), c.watched);
  }
  // Three cases but two entries: the ad that was not ready never reached the advertiser.
  EXPECT_THAT(advertiser->shownRewarded, ElementsAre("BonusRouletteCoinsLevelReward", "BonusRouletteCoinsLevelReward"));

  AdditionalLevelReward unbound(std::make_shared<CoinRewardConfig>(), nullptr, {});
  auto watching = unbound.WatchAdForReward("BonusRouletteCoinsLevelReward");
  engine.Frame();
  EXPECT_FALSE(watching.Result());
}

}  // namespace
}  // namespace Game
