#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Scripts/Utils/StringExtensions.h"
#include "framework/configs/ConfigJson.h"

namespace Game::Shop {

// Materials are paths in the material store (one shared material per path), sprites names in the sprite
// library, templates paths in the template store.

// Both indexed by the sort cube's colour id; a skin with any material draws with materials only.
struct SortCubesSkin {
  std::vector<std::string> Materials;
  std::vector<std::string> Sprites;
};

// The frame and fill overlay drawn for bottles of `Size` cubes.
struct BottleSkinResized {
  std::string Sprite;
  std::int32_t Size = 0;
  std::string AdditionalSprite;
};

struct SortBottleSkin {
  std::vector<BottleSkinResized> Skins;

  // The first entry drawn for that capacity; null when the skin has none.
  const BottleSkinResized* GetSkin(std::int32_t size) const;
};

struct SortBottleCapSkin {
  std::string Sprite;
};

// Both indexed by the shapes cube's figure id.
struct ShapesBlocksSkin {
  std::vector<std::string> Materials;
  std::vector<std::string> Sprites;
};

// The `LevelBackground` template the level's background is built from.
struct BackgroundSkin {
  std::string Template;
};

// One skin entry of a group's settings asset: the item id and its look.
template <class TSkin>
struct ShopItemSettings {
  using Skin = TSkin;
  std::string Id;
  TSkin skin;

  const TSkin& GetSkinData() const { return skin; }
};

struct SortCubesShopItemSettings : ShopItemSettings<SortCubesSkin> {};
struct SortBottleShopItemSettings : ShopItemSettings<SortBottleSkin> {};
struct SortBottleCapShopItemSettings : ShopItemSettings<SortBottleCapSkin> {};
struct ShapesBlocksShopItemSettings : ShopItemSettings<ShapesBlocksSkin> {};
struct BackgroundShopItemSettings : ShopItemSettings<BackgroundSkin> {};

// A group's skins, looked up by item id.
template <class TEntry>
struct ShopItemsSettings {
  using Entry = TEntry;
  std::vector<TEntry> Items;

  // The first entry with this id, case ignored; null when none has it.
  const TEntry* GetItem(std::string_view id) const {
    const auto found = std::find_if(Items.begin(), Items.end(), [id](const TEntry& entry) {
      return Corvath::Utils::StringExtensions::EqualsIgnoreCase(entry.Id, id);
    });
    return found == Items.end() ? nullptr : &*found;
  }
};

// The five skin assets of "Settings/Shop".
struct ShopSortCubesSettings : ShopItemsSettings<SortCubesShopItemSettings> {};
struct ShopSortBottlesSettings : ShopItemsSettings<SortBottleShopItemSettings> {};
struct ShopSortBottleCapsSettings : ShopItemsSettings<SortBottleCapShopItemSettings> {};
struct ShopShapesBlocksSettings : ShopItemsSettings<ShapesBlocksShopItemSettings> {};
struct ShopBackgroundsSettings : ShopItemsSettings<BackgroundShopItemSettings> {};

MORDANE_CONFIG_RECORD(SortCubesSkin, Materials, Sprites)
MORDANE_CONFIG_RECORD(BottleSkinResized, Sprite, Size, AdditionalSprite)
MORDANE_CONFIG_RECORD(SortBottleSkin, Skins)
MORDANE_CONFIG_RECORD(SortBottleCapSkin, Sprite)
MORDANE_CONFIG_RECORD(ShapesBlocksSkin, Materials, Sprites)
MORDANE_CONFIG_RECORD(BackgroundSkin, Template)
MORDANE_CONFIG_RECORD(SortCubesShopItemSettings, Id, skin)
MORDANE_CONFIG_RECORD(SortBottleShopItemSettings, Id, skin)
MORDANE_CONFIG_RECORD(SortBottleCapShopItemSettings, Id, skin)
MORDANE_CONFIG_RECORD(ShapesBlocksShopItemSettings, Id, skin)
MORDANE_CONFIG_RECORD(BackgroundShopItemSettings, Id, skin)
MORDANE_CONFIG_RECORD(ShopSortCubesSettings, Items)
MORDANE_CONFIG_RECORD(ShopSortBottlesSettings, Items)
MORDANE_CONFIG_RECORD(ShopSortBottleCapsSettings, Items)
MORDANE_CONFIG_RECORD(ShopShapesBlocksSettings, Items)
MORDANE_CONFIG_RECORD(ShopBackgroundsSettings, Items)

}  // namespace Game::Shop
