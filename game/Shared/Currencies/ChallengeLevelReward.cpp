/*
 * Works out a challenge's coins and the source text paid with them.
 */
#include "game/Shared/Currencies/ChallengeLevelReward.h"

#include <string>

#include "engine/core/Log.h"

namespace Game {

std::int32_t ChallengeLevelReward::CalculateReward() {
  const auto challenge = challenges_->CurrentChallenge();
  const std::int32_t number = challenge ? challenge->LevelNumber : 0;
  // Set before the coins are looked up, so the text names this challenge even when the amount
  // falls back to 0.
  SetAdditionalSourceInfo("Challenge_Completed_" + std::to_string(number));
  const std::optional<std::int32_t> coins = coins_->CurrentChallengeCoins();
  if (!coins) engine::Log::Error("[ChallengeLevelReward] No loaded challenge is challenge " + std::to_string(number));
  return coins.value_or(0);
}

void CalculateChallengeLevelRewardCommand::Perform() {
  const auto challenge = challenges_->CurrentChallenge();
  // Otherwise the reward keeps its earlier amount and flags.
  if (challenge && !challenge->IsTimeAttack) reward_->Calculate();
}

}  // namespace Game
