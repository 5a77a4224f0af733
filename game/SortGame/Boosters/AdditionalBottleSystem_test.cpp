/*
 * Checks how uses of the extra bottle change the field, the counts, the stock and the reported
 * attempts. The fixture joins a real system and capability to the booster rig's field, model,
 * signals and ads, and records attempts and availability changes in two lists. Each test calls
 * Start with its own limits and stock, then presses the button by calling TryGetAdditionalBottle.
 */
#include "game/SortGame/Boosters/AdditionalBottleSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/SortGame/Boosters/testing/BoosterRig.h"

namespace Game {
namespace {

using Corvath::Ads::AdResult;
using ::testing::ElementsAre;

class AdditionalBottleSystemTest : public ::testing::Test {
 protected:
  AdditionalBottleSystemTest() {
    // No container runs the two initialisers here, so the fixture does it before any signal is
    // sent.
    capability_->Initialize();
    bottles_.Initialize();
    tried_ = rig_.signals->Subscribe<TryUseAdditionalBottle>(
        [this](const TryUseAdditionalBottle& tried) { tries_.push_back(tried); });
    able_ = bottles_.OnAbleToUseAdditionalBottleChanged(
        [this](const AbleToUseAdditionalBottleChanged& changed) { ableSeen_.push_back(changed.able); });
  }

  void Start(int perUse, int maxOnLevel, int stock) {
    // The config takes the maximum first, the reverse of this method's parameters.
    rig_.configs->AdditionalBottleConfig = {maxOnLevel, perUse};
    rig_.Build({Glass{{1, 2, -1, -1}}, Glass{{2, 1, -1, -1}}});
    rig_.signals->Fire<LevelStarted>();
    // Set after the level has started, and needed each time, since a reset does not touch the
    // stock.
    bottles_.SetAdditionalBottlesCount(stock);
  }

  // Declared first, because the capability and the system below are built from its members.
  testing::BoosterRig rig_;
  std::shared_ptr<AdditionalBottleCapability> capability_ =
      std::make_shared<AdditionalBottleCapability>(rig_.configs, rig_.model, rig_.signals);
  AdditionalBottleSystem bottles_{
      {rig_.configs, capability_, rig_.field, rig_.model, rig_.controller, rig_.challenges, rig_.signals, rig_.ads}};
  std::vector<TryUseAdditionalBottle> tries_;
  std::vector<bool> ableSeen_;
  engine::Subscription tried_;
  engine::Subscription able_;
};

TEST_F(AdditionalBottleSystemTest, TheWorkedExamples) {
  struct Case {
    int perUse;
    int uses;
    std::vector<int> capacities;
    int total;
  };
  // With 1 part per use, the first use adds a bottle of 1 slot, three more widen it to 4 and the
  // fifth starts another: 4 and 1, 5 in total. With 8 parts, a single use adds two whole bottles.
  for (const Case& c : {Case{1, 5, {4, 4, 4, 1}, 5}, Case{2, 3, {4, 4, 4, 2}, 6}, Case{8, 1, {4, 4, 4, 4}, 8},
                        Case{1, 8, {4, 4, 4, 4}, 8}}) {
    // A stock of 10 covers even the 8 uses of the last case, so no ad is involved. The totals also
    // show that nothing carries over from the case before.
    Start(c.perUse, 8, 10);
    for (int i = 0; i < c.uses; ++i) bottles_.TryGetAdditionalBottle();
    EXPECT_EQ(rig_.field->Capacities(), c.capacities) << c.perUse;
    EXPECT_EQ(capability_->LevelCapacity(), c.total);
    EXPECT_EQ(rig_.model->AdditionalBottles, c.total);
  }
}

// The widening stops at the level's maximum, so the field never holds more parts than the model says.
TEST_F(AdditionalBottleSystemTest, TheMaximumHoldsForAWideningToo) {
  Start(2, 3, 5);
  bottles_.TryGetAdditionalBottle();
  // Only 1 of the 2 parts fits, as 3 - 2 = 1, yet the use still costs a whole stored bottle: the
  // stock goes from 5 to 3 over two uses.
  bottles_.TryGetAdditionalBottle();
  EXPECT_THAT(rig_.field->Capacities(), ElementsAre(4, 4, 3));
  EXPECT_EQ(capability_->LevelCapacity(), 3);
  EXPECT_EQ(rig_.model->AdditionalBottles, 3);
  EXPECT_FALSE(bottles_.AbleToUseAdditionalBottle());
  EXPECT_EQ(bottles_.AdditionalBottlesCount(), 3);
  // A refused attempt leaves the stock at 3 and is reported with neither a free bottle nor an ad.
  bottles_.TryGetAdditionalBottle();
  EXPECT_EQ(bottles_.AdditionalBottlesCount(), 3);
  EXPECT_FALSE(tries_.back().HasFreeBottles);
  EXPECT_FALSE(tries_.back().UsedAdSuccessfully.has_value());
}

TEST_F(AdditionalBottleSystemTest, TwoStoredBottlesThenNoMoreUses) {
  Start(4, 8, 2);
  // Counting begins after Start, so only the two uses below are in it.
  const auto used = rig_.Count<AdditionalBottleUsed>();
  bottles_.TryGetAdditionalBottle();
  bottles_.TryGetAdditionalBottle();
  EXPECT_THAT(rig_.field->Capacities(), ElementsAre(4, 4, 4, 4));
  EXPECT_EQ(bottles_.AdditionalBottlesCount(), 0);
  EXPECT_FALSE(bottles_.AbleToUseAdditionalBottle());
  EXPECT_EQ(ableSeen_.back(), false);
  EXPECT_EQ(*used, 2);
  EXPECT_TRUE(tries_[0].HasFreeBottles);
  // Each bottle replaced the snapshot before it: no undo step for an added bottle.
  EXPECT_EQ(rig_.model->LevelStates.size(), 1u);
  EXPECT_EQ(rig_.model->LevelStates.back()->Glasses.size(), 4u);

  // A restart or a new level starts from no parts.
  rig_.signals->Fire<ResetSortLevelModel>();
  rig_.signals->Fire<LevelRestarted>();
  EXPECT_TRUE(bottles_.AbleToUseAdditionalBottle());
  EXPECT_EQ(ableSeen_.back(), true);
}

TEST_F(AdditionalBottleSystemTest, AnEmptyStockOffersTheAd) {
  Start(4, 8, 0);
  // Three attempts in turn: no ad ready, an ad that fails to display, and a watched one. Only the
  // last adds the 4 parts.
  rig_.ads->rewardedReady = false;
  bottles_.TryGetAdditionalBottle();
  rig_.ads->rewardedReady = true;
  rig_.ads->rewardedResult = AdResult::DisplayFailed;
  bottles_.TryGetAdditionalBottle();
  rig_.ads->rewardedResult = AdResult::Watched;
  bottles_.TryGetAdditionalBottle();
  ASSERT_EQ(tries_.size(), 3u);
  EXPECT_FALSE(tries_[0].UsedAdSuccessfully.has_value());
  EXPECT_EQ(tries_[1].UsedAdSuccessfully, false);
  EXPECT_EQ(tries_[2].UsedAdSuccessfully, true);
  EXPECT_THAT(rig_.field->Capacities(), ElementsAre(4, 4, 4));
  EXPECT_EQ(bottles_.AdBottleUsed(), 4.0f);
  EXPECT_EQ(bottles_.AdditionalBottlesCount(), 0);
  // Two placements for three attempts: the first one never reached the advertiser.
  EXPECT_THAT(rig_.ads->shownRewarded, ElementsAre("SortAddBottle", "SortAddBottle"));

  // The gift arrives as a signal and raises the stock from 0 to 2, leaving the field as it is.
  rig_.signals->Fire(ClaimGift{GiftType::SortAdditionalBottle, 2, false});
  EXPECT_EQ(bottles_.AdditionalBottlesCount(), 2);
}

TEST_F(AdditionalBottleSystemTest, TheTimeAttackAddsAWholeBottle) {
  Start(1, 8, 1);
  // Started before the use, since the size of the addition is chosen at that moment. Without the
  // challenge, 1 part per use would give a last bottle of 1 slot instead of 4.
  rig_.challenges->Start({1, 5, true});
  bottles_.TryGetAdditionalBottle();
  EXPECT_THAT(rig_.field->Capacities(), ElementsAre(4, 4, 4));
}

}  // namespace
}  // namespace Game
