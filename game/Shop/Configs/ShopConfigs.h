#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/configs/ConfigClass.h"
#include "framework/configs/ConfigJson.h"
#include "game/Shop/Configs/ShopEnums.h"

namespace Game::Shop {

// The shop's more-coins button: shown when enabled, cooling down for `Timer` seconds after a watched ad.
struct AdButton {
  bool IsEnabled = false;
  float Timer = 0.0F;
};

// One tab of the shop: its items in display and registration order.
struct ShopGroupData {
  Game::Shop::ShopGroup ShopGroup = Game::Shop::ShopGroup::SortCubes;
  std::string GroupName;
  std::vector<std::string> Items;

  // Case ignored.
  bool ContainsItem(std::string_view id) const;
};

// "shop": the shop's switches and its groups in tab order.
struct GeneralConfig {
  bool IsShopEnabled = false;
  std::int32_t MinLevel = 0;
  Game::Shop::AdButton AdButtonData;
  bool RandomizeGiftDrops = false;
  std::vector<ShopGroupData> ShopGroups;

  // The group of the first group listing exactly this id (case kept); none when no group lists it.
  std::optional<Game::Shop::ShopGroup> GetShopGroupForItem(std::string_view itemId) const;
};

struct OpenToBuyData {
  Game::Shop::OpenToBuyCondition OpenToBuyCondition = Game::Shop::OpenToBuyCondition::None;
  std::int32_t TargetValue = 0;
};

struct PurchaseData {
  Game::Shop::PurchaseType PurchaseType = Game::Shop::PurchaseType::None;
  std::int32_t Price = 0;
};

// One item's configuration: unlock rule and price.
struct ItemData {
  std::string Id;
  bool IsDefault = false;
  Game::Shop::OpenToBuyData OpenToBuyData;
  Game::Shop::PurchaseData PurchaseData;

  // Free items are bought as soon as they open.
  bool IsFree() const { return PurchaseData.Price <= 0 || PurchaseData.PurchaseType == PurchaseType::None; }
};

// "shop_items": every item's entry.
struct ShopItemsConfig {
  std::vector<ItemData> Items;

  // The first entry with this id, case ignored; std::out_of_range when no entry has it.
  const ItemData& GetItemData(std::string_view id) const;
};

// The shop's remote configuration, filled once at start.
struct ShopConfigs {
  Game::Shop::GeneralConfig GeneralConfig;
  Game::Shop::ShopItemsConfig ShopItemsConfig;

  static void DescribeConfig(Corvath::Configs::ConfigDescriber<ShopConfigs>& config) {
    config.Json("GeneralConfig", &ShopConfigs::GeneralConfig, {.key = "shop"})
        .Json("ShopItemsConfig", &ShopConfigs::ShopItemsConfig, {.key = "shop_items"});
  }
};

MORDANE_CONFIG_RECORD(AdButton, IsEnabled, Timer)
MORDANE_CONFIG_RECORD(ShopGroupData, ShopGroup, GroupName, Items)
MORDANE_CONFIG_RECORD(GeneralConfig, IsShopEnabled, MinLevel, AdButtonData, RandomizeGiftDrops, ShopGroups)
MORDANE_CONFIG_RECORD(OpenToBuyData, OpenToBuyCondition, TargetValue)
MORDANE_CONFIG_RECORD(PurchaseData, PurchaseType, Price)
MORDANE_CONFIG_RECORD(ItemData, Id, IsDefault, OpenToBuyData, PurchaseData)
MORDANE_CONFIG_RECORD(ShopItemsConfig, Items)

}  // namespace Game::Shop
