#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/configs/ConfigJson.h"
#include "game/Shop/Configs/ShopEnums.h"

namespace Game::Shop {

// One picture of an item's icon set; sprites are names in the sprite library.
struct IconSet {
  IconType iconType = IconType::ShopSmallEnabled;
  std::string sprite;
};

struct ShopIcon {
  std::string id;
  std::vector<IconSet> icons;
};

// The shop's item icons by item id (the shop's cells, the offers' reward views and the colour hint's bottle
// pictures take them), with a default set for ids without an entry.
struct ShopIconSettings {
  std::vector<ShopIcon> icons;
  std::vector<IconSet> defaultIcons;
  std::string noAdsIcon;
  std::string coinsIcon;
  std::string randomBottleSkinIcon;

  // The set of the first entry whose id is exactly this one (case counts), else the default set.
  const std::vector<IconSet>& GetIconsFor(std::string_view id) const;
  // The sprite of the set's first picture of that type; empty when it has none.
  static std::string GetSpriteByIconState(const std::vector<IconSet>& iconsSet, IconType iconType);
  std::string GetSpriteFor(std::string_view id, IconType iconType) const;
};

MORDANE_CONFIG_RECORD(IconSet, iconType, sprite)
MORDANE_CONFIG_RECORD(ShopIcon, id, icons)
MORDANE_CONFIG_RECORD(ShopIconSettings, icons, defaultIcons, noAdsIcon, coinsIcon, randomBottleSkinIcon)

}  // namespace Game::Shop
