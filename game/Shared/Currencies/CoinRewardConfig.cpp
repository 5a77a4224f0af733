/*
 * Draws the coins a source pays from its configured range and registers the config.
 */
#include "game/Shared/Currencies/CoinRewardConfig.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "framework/configs/AutoConfigurableRegistry.h"

namespace Game {

std::optional<std::int32_t> CoinRewardConfig::GetReward(Game::CoinSource source) const {
  const auto found = std::find_if(CoinSourceConfig.begin(), CoinSourceConfig.end(),
                                  [source](const Game::CoinSourceConfig& entry) { return entry.Source == source; });
  if (found == CoinSourceConfig.end()) return std::nullopt;
  // The upper bound is exclusive, hence the + 1: for 5 to 10 it draws from 5 up to but not
  // including 11.
  return engine::Random::Shared().Range(found->MinReward, found->MaxReward + 1);
}

}  // namespace Game

MORDANE_AUTO_CONFIGURABLE(CoinRewardConfig, Game::CoinRewardConfig)
