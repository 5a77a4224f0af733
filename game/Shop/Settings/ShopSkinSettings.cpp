/*
 * Picks a bottle skin's art by exact capacity; the pointer refers into Skins, so it lasts only
 * while that vector stays unchanged.
 */
#include "game/Shop/Settings/ShopSkinSettings.h"

namespace Game::Shop {

const BottleSkinResized* SortBottleSkin::GetSkin(std::int32_t size) const {
  const auto found = std::find_if(Skins.begin(), Skins.end(), [size](const BottleSkinResized& skin) {
    return skin.Size == size;
  });
  return found == Skins.end() ? nullptr : &*found;
}

}  // namespace Game::Shop
