/*
 * Resolves a shop sprite in two steps, the item's icon set by id and then the picture of the
 * wanted type, by linear searches where the first match wins.
 */
#include "game/Shop/Settings/ShopIconSettings.h"

#include <algorithm>

namespace Game::Shop {

const std::vector<IconSet>& ShopIconSettings::GetIconsFor(std::string_view id) const {
  const auto found = std::find_if(icons.begin(), icons.end(), [id](const ShopIcon& icon) { return icon.id == id; });
  // Only an id without an entry gets the default set; an entry that lacks a type does not borrow
  // it from there.
  return found == icons.end() ? defaultIcons : found->icons;
}

std::string ShopIconSettings::GetSpriteByIconState(const std::vector<IconSet>& iconsSet, IconType iconType) {
  const auto found =
      std::find_if(iconsSet.begin(), iconsSet.end(), [iconType](const IconSet& set) { return set.iconType == iconType; });
  return found == iconsSet.end() ? std::string() : found->sprite;
}

std::string ShopIconSettings::GetSpriteFor(std::string_view id, IconType iconType) const {
  return GetSpriteByIconState(GetIconsFor(id), iconType);
}

}  // namespace Game::Shop
