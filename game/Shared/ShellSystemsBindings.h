#pragma once

#include "engine/di/DiContainer.h"

namespace Game {

// The rank, the gift boxes and their records, in the composition root's order.
void BindRankAndGiftBoxes(engine::DiContainer& container);
// The coin rewards bound now; the rewarded-ad rewards come with the ad layer.
void BindCoinRewards(engine::DiContainer& container);

}  // namespace Game
