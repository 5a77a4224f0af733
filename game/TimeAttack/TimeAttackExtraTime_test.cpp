/*
 * Checks that the extra-time offer and the revive allowance take their numbers from the time
 * attack or from the challenges, depending on the level being played. Both objects share one
 * saver, so an ad counted through the offer changes what the allowance answers next.
 */
#include <gtest/gtest.h>

#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Challenges/Missions/ReviveAllowances.h"
#include "game/Challenges/Missions/ReviveOffers.h"
#include "game/Challenges/Missions/testing/MissionsRig.h"
#include "game/TimeAttack/TimeAttackSaver.h"

namespace Game {
namespace {

// The failed window's extra time on a time-attack level: the time attack's seconds, offered while its count
// allows and counted (and saved) per watched ad; a limited-time challenge keeps the challenges' values.
TEST(TimeAttackExtraTimeTest, TheTimeAttacksAmountAndLimit) {
  struct Case {
    bool timeAttack;
    int allowed;
    int amount;
    std::vector<bool> offeredBeforeEachAd;
  };
  // Limit 1 offers once and then stops, -1 keeps offering, and 0 never offers. The last case plays
  // an ordinary challenge, whose 15 seconds must win over the time attack's 20.
  for (const Case& c : {Case{true, 1, 20, {true, false}}, Case{true, -1, 20, {true, true, true}},
                        Case{true, 0, 20, {false}}, Case{false, 1, 15, {true, false}}}) {
    testing::MissionsRig rig;
    rig.challenges.configs->ChallengesFailConfig = {.additionalTimeRwProposalsNumber = 1, .additionalTimeCount = 15};
    auto configs = std::make_shared<TimeAttackConfigs>();
    configs->TimeAttackLevelConfig.AdditionalTimeCount = 20;
    configs->TimeAttackLevelConfig.AdditionalTimeRwProposalsNumber = c.allowed;
    auto scheduler = std::make_shared<Corvath::Saves::testing::CountingScheduler>();
    auto timeAttack =
        std::make_shared<TimeAttackSaver>(Corvath::Saves::testing::DetachedServices(scheduler), configs);
    timeAttack->PrepareInitial();
    ExtraTimeOffer offer(rig.clock, rig.challenges.configs, rig.challenges.provider, rig.challenges.saver, timeAttack);
    ChallengeReviveAllowance allowance(rig.challenges.provider, rig.challenges.saver, timeAttack);
    rig.StartChallenge(GameMode::Sort, ChallengeType::LimitedTime, 60, c.timeAttack);

    EXPECT_EQ(offer.AmountPerAd(), c.amount);
    for (std::size_t ad = 0; ad < c.offeredBeforeEachAd.size(); ++ad) {
      EXPECT_EQ(allowance.CanOfferExtra(MissionType::LimitedTime, 1), c.offeredBeforeEachAd[ad])
          << c.timeAttack << " " << c.allowed << " ad " << ad;
      // Called even when nothing was offered, so the extra calls also prove that the count stops
      // at the limit: two calls under limit 1 still count 1.
      offer.CountTakenOffer();
    }
    if (c.timeAttack) {
      // The unlimited case goes through three ads and counts them all; otherwise the count ends
      // exactly at the limit, with no save request for a refused ad.
      const int counted = c.allowed < 0 ? 3 : c.allowed;
      EXPECT_EQ(timeAttack->CurrentSave().AdditionalAbilitiesRwProposalsCount, counted);
      EXPECT_EQ(scheduler->requests, counted) << "each counted ad is saved at once";
    }
  }
}

}  // namespace
}  // namespace Game
