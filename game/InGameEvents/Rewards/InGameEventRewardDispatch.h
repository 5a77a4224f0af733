#pragma once

#include <memory>

#include "game/InGameEvents/InGameEventTypes.h"
#include "game/InGameEvents/Rewards/InGameEventRewards.h"

namespace Game {

// The live events' reward appliers; each event brings its own gold-coin applier.
struct InGameEventRewardAppliers {
  std::shared_ptr<IRankPointsInGameEventReward> rankPoints;
  std::shared_ptr<IRedGiftBoxInGameEventReward> redGiftBox;
  std::shared_ptr<IGreenGiftBoxInGameEventReward> greenGiftBox;
  std::shared_ptr<IGoldCoinInGameEventReward> goldCoins;
  std::shared_ptr<IBoosterInGameEventReward> booster;
};

// Grants `amount` of a reward kind through its applier: purple coins as rank points, the gold coins as
// coins, green and red gifts as a staged-progress and a rank-up box, the three boosters by their gift type;
// jigsaw parts and None grant nothing. False when nothing was granted.
bool GrantInGameEventReward(const InGameEventRewardAppliers& appliers, RewardType type, std::int32_t amount);

}  // namespace Game
