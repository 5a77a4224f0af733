#pragma once

#include <cstdint>
#include <string>

#include "game/Shared/Currencies/IAdditionalLevelReward.h"

namespace Game {

// What a granted level-end bonus adds and how analytics names it.
struct LevelBonusGrant {
  std::int32_t increase = 0;
  std::string offerType = "None";
  std::string offerValue;
};

// The level-end bonus rules, apart from the window that shows them.
class LevelBonus {
 public:
  // The offer's label before the ad ("+{0}"): the fixed amount, or the multiplier times the level's reward.
  static std::string OfferLabel(const CoinsAdditionalRewardConfig& config, std::int32_t levelReward);
  // The grant on a level reward of `levelReward`; `rouletteMultiplier` is where the roulette stopped.
  static LevelBonusGrant Grant(const CoinsAdditionalRewardConfig* config, std::int32_t levelReward,
                               std::int32_t rouletteMultiplier);
};

}  // namespace Game
