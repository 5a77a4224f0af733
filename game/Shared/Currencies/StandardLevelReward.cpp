/*
 * Works out the reason and amount for a completed level and fires LevelEndedCoins once the reward
 * is applied or an applied reward grows.
 */
#include "game/Shared/Currencies/StandardLevelReward.h"

#include <string>

#include "game/Shared/ShellSignals.h"

namespace Game {

void StandardLevelReward::Apply() {
  CoinsReward::Apply();
  AnnounceCoins();
}

void StandardLevelReward::Increase(std::int32_t value) {
  CoinsReward::Increase(value);
  // Before the payment nothing is announced; the later Apply reports the raised total.
  if (Applied()) AnnounceCoins();
}

std::int32_t StandardLevelReward::CalculateReward() {
  const auto challenge = challenges_->CurrentChallenge();
  // Tested before the mode, since the mode can be Sort during a time attack.
  if (challenges_->Active() && challenge && challenge->IsTimeAttack) {
    SetAdditionalSourceInfo("TimeAttack_Completed_" + std::to_string(timeAttack_->CurrentLevel()));
  } else if (levels_->CurrentMode() == GameMode::Sort) {
    SetAdditionalSourceInfo("Sort_Completed_" + std::to_string(levels_->CurrentLevelNumber()));
  } else if (levels_->CurrentMode() == GameMode::Mordane) {
    SetAdditionalSourceInfo("Mordane_Completed_" + std::to_string(levels_->CurrentLevelNumber()));
  }
  return ConfiguredReward(*config_, CoinSource());
}

void StandardLevelReward::AnnounceCoins() { signalBus_->Fire(LevelEndedCoins{.CoinsOnLevel = Reward()}); }

}  // namespace Game
