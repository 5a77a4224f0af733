#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "framework/configs/ConfigJson.h"
#include "game/Shop/Configs/ShopEnums.h"

namespace Game {

// The kind of a store product; informative only.
enum class IapProductGroup : std::int32_t { NoAds = 0, ProductsBundle = 1, ProductsPack = 2 };

// One item a pack grants: "no_ads", "coins", "undo", "extra_bottle", "shapes_hints", "random_bottle_skin"
// or a shop item's id (for its icon).
struct ShopProductConfig {
  std::string ProductId;
  std::optional<Shop::ShopGroup> ShopGroup;
  std::int32_t Count = 0;
};

// The base of every entry: the store product id.
struct IapProductConfig {
  std::string Id;
  Game::IapProductGroup IapProductGroup = Game::IapProductGroup::NoAds;
  bool IsAvailable = false;
};

struct IapPackConfig : IapProductConfig {
  // Bundles of one category share one offer slot; owning one takes the whole category off sale.
  std::string Category;
  // Order inside a category, lowest first.
  std::int32_t Priority = 0;
  std::string Title;
  std::string Description;
  // A reference price in dollars shown beside the store's; 0 shows no discount.
  float DiscountPrice = 0;
  std::int32_t DiscountPercent = 0;
  std::vector<ShopProductConfig> ShopProductsList;
};

struct IapBundleConfig : IapPackConfig {};

// "iap_products": the store products the offers sell.
struct IapProductsConfig {
  std::vector<IapBundleConfig> IapProductBundles;
  std::vector<IapPackConfig> IapPacks;
  std::vector<IapProductConfig> IapProducts;
};

MORDANE_CONFIG_RECORD(ShopProductConfig, ProductId, ShopGroup, Count)
MORDANE_CONFIG_RECORD(IapProductConfig, Id, IapProductGroup, IsAvailable)
MORDANE_CONFIG_RECORD(IapPackConfig, Id, IapProductGroup, IsAvailable, Category, Priority, Title, Description,
                      DiscountPrice, DiscountPercent, ShopProductsList)
MORDANE_CONFIG_RECORD(IapBundleConfig, Id, IapProductGroup, IsAvailable, Category, Priority, Title, Description,
                      DiscountPrice, DiscountPercent, ShopProductsList)
MORDANE_CONFIG_RECORD(IapProductsConfig, IapProductBundles, IapPacks, IapProducts)

}  // namespace Game

MORDANE_ENUM_NAMES(Game::IapProductGroup, {Game::IapProductGroup::NoAds, "NoAds"},
                   {Game::IapProductGroup::ProductsBundle, "ProductsBundle"},
                   {Game::IapProductGroup::ProductsPack, "ProductsPack"});
