/*
 * CalculateReward refreshes the source label before it looks up the coins, so the label fits the
 * challenge current at that moment.
 */
#include "game/Challenges/StarsCoinsReward.h"

namespace Game {

void StarsCoinsReward::SetupAdditionalInfo() {
  const auto challenge = challenges_->CurrentChallenge();
  if (challenge && challenge->IsTimeAttack) {
    SetAdditionalSourceInfo("TimeAttackBoostedCoins_" + std::to_string(timeAttack_->CurrentLevel()));
  } else {
    // Without a current challenge the label is ChallengeBoostedCoins_0.
    SetAdditionalSourceInfo("ChallengeBoostedCoins_" + std::to_string(challenge ? challenge->LevelNumber : 0));
  }
}

std::int32_t StarsCoinsReward::CalculateReward() {
  SetupAdditionalInfo();
  return configs_->ChallengesRewards.StarsReward(stars_);
}

}  // namespace Game
