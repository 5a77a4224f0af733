#include "game/Shop/Configs/ShopConfigs.h"

#include <algorithm>
#include <stdexcept>

#include "framework/Scripts/Utils/StringExtensions.h"
#include "framework/configs/AutoConfigurableRegistry.h"

namespace Game::Shop {

using Corvath::Utils::StringExtensions;

bool ShopGroupData::ContainsItem(std::string_view id) const {
  return std::any_of(Items.begin(), Items.end(),
                     [id](const std::string& item) { return StringExtensions::EqualsIgnoreCase(item, id); });
}

std::optional<ShopGroup> GeneralConfig::GetShopGroupForItem(std::string_view itemId) const {
  for (const ShopGroupData& group : ShopGroups) {
    if (std::find(group.Items.begin(), group.Items.end(), itemId) != group.Items.end()) return group.ShopGroup;
  }
  return std::nullopt;
}

const ItemData& ShopItemsConfig::GetItemData(std::string_view id) const {
  const auto found = std::find_if(Items.begin(), Items.end(), [id](const ItemData& item) {
    return StringExtensions::EqualsIgnoreCase(item.Id, id);
  });
  if (found == Items.end()) throw std::out_of_range("no shop item configuration with id " + std::string(id));
  return *found;
}

}  // namespace Game::Shop

MORDANE_AUTO_CONFIGURABLE(ShopConfigs, Game::Shop::ShopConfigs)
