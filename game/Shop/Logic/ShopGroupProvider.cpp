/*
 * Initialize creates the stored tab and follows tab switches; it must run before SelectedGroup or
 * SelectGroup, which dereference tab_.
 */
#include "game/Shop/Logic/ShopGroupProvider.h"

#include "game/Shop/Logic/ShopSignals.h"

namespace Game::Shop {

void ShopGroupProvider::Initialize() {
  tab_.emplace("shop_tab", ShopGroup::SortCubes);
  tabSwitched_ = signals_->Subscribe<GroupTabSwitched>([this](const GroupTabSwitched& shown) { SelectGroup(shown.Group); });
}

}  // namespace Game::Shop
