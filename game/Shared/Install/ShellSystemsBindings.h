#pragma once

#include "engine/di/DiContainer.h"
#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The game's sound facade over the game's sound settings asset.
void BindGameSounds(engine::DiContainer& container);
// The rank, the gift boxes and their records, in the composition root's order.
void BindRankAndGiftBoxes(engine::DiContainer& container);
// The level reward and the rewarded-ad rewards.
void BindCoinRewards(engine::DiContainer& container);
// The session count, the rate-us provider and the medium-rectangle window counter.
void BindRateUsAndSessions(engine::DiContainer& container);
// The no-ads offer's rules and its record.
void BindNoAdsOffer(engine::DiContainer& container);
// The rank shields, gift views and idle-reminder delays of "Settings/Shared".
void BindShellSettings(engine::DiContainer& container);
// The windows of these services.
void RegisterShellSystemsTemplates(engine::ComponentRegistry& registry);

}  // namespace Game
