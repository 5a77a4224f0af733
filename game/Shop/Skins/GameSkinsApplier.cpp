/*
 * Turns an apply signal into an UpdateViews call of the derived applier when the signal's group is
 * among its constructor's groups.
 */
#include "game/Shop/Skins/GameSkinsApplier.h"

#include <algorithm>

#include "game/Shop/Logic/ShopSignals.h"

namespace Game::Shop {

void GameSkinsApplier::Initialize() {
  applied_ = signals_->Subscribe<ShopItemApplied>([this](const ShopItemApplied& applied) {
    if (std::find(groups_.begin(), groups_.end(), applied.ShopGroup) != groups_.end()) UpdateViews();
  });
}

}  // namespace Game::Shop
