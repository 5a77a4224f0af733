/*
 * Gives rewards their configured amount, turning a source without an entry into 0 coins and a
 * warning.
 */
#include "game/Shared/Currencies/CoinsReward.h"

#include "engine/core/Log.h"

namespace Game {

std::int32_t ConfiguredReward(const CoinRewardConfig& config, Game::CoinSource source) {
  if (const auto reward = config.GetReward(source)) return *reward;
  engine::Log::Warning("No \"coin_rewards\" entry for " + engine::EnumToName(source) + ": no coins are paid");
  return 0;
}

}  // namespace Game
