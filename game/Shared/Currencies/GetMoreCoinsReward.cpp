/*
 * Builds the reason strings that the boost and not-enough-coins rewards attach to their payments,
 * and the log lines shared by the ad rewards.
 */
#include "game/Shared/Currencies/GetMoreCoinsReward.h"

#include "engine/core/Log.h"
#include "framework/Shared/Tools/StringLogExtensions.h"

namespace Game {

void LogTryWatchAd(const std::string& placement) { engine::Log::Info("Try watch ad " + placement); }

void LogAdReward(bool watched) {
  engine::Log::Info(Corvath::Tools::StringLogExtensions::ToGreen(watched ? "Reward Time" : "No Reward For You"));
}

void BoostCoinsReward::SetupAdditionalInfo() {
  const auto challenge = challenges_->CurrentChallenge();
  // A time attack is named by its own level, not by the challenge's number.
  if (challenge && challenge->IsTimeAttack) {
    SetAdditionalSourceInfo("TimeAttackBoostedCoins_" + std::to_string(timeAttack_->CurrentLevel()));
  } else {
    // Without a current challenge the number is 0, giving ChallengeBoostedCoins_0.
    SetAdditionalSourceInfo("ChallengeBoostedCoins_" + std::to_string(challenge ? challenge->LevelNumber : 0));
  }
}

void NotEnoughCoinsReward::SetupAdditionalInfo() {
  const auto challenge = challenges_->CurrentChallenge();
  SetAdditionalSourceInfo("NotEnoughCoins_" + std::to_string(challenge ? challenge->LevelNumber : 0));
}

}  // namespace Game
