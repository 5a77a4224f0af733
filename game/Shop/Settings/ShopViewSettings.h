#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/configs/ConfigJson.h"
#include "game/Shop/Configs/ShopEnums.h"

namespace Game::Shop {

// The format with every "{0}" replaced by the value.
std::string FormatShopValue(std::string format, std::int32_t value);

// The locked text of one unlock condition: a format whose "{0}" takes the item's target value.
struct OpenToBuyConditionItemText {
  Game::Shop::OpenToBuyCondition OpenToBuyCondition = Game::Shop::OpenToBuyCondition::None;
  std::string Text;
};

// The shop's designer texts.
struct ShopGeneralSettings {
  std::vector<OpenToBuyConditionItemText> openToBuyConditionTexts;

  // The text of the first entry with this condition; none when no entry has it.
  std::optional<std::string> GetOpenToBuyConditionText(OpenToBuyCondition condition) const;
};

// One group's template of a kind (a cell, a placeholder or a preview).
struct ShopItemViewSettings {
  ShopGroup shopGroup = ShopGroup::SortCubes;
  std::string item;
};

// The templates the shop window is built of; a group without its own cell, placeholder or preview takes the
// default one.
struct ShopTemplateSettings {
  std::string ShopGroup;
  std::string Tab;
  std::string TabsDivider;
  std::vector<ShopItemViewSettings> Items;
  std::vector<ShopItemViewSettings> DummyItems;
  std::vector<ShopItemViewSettings> ItemsPreviews;
  std::string DefaultItem;
  std::string DefaultDummyItem;
  std::string DefaultItemPrevies;

  const std::string& GetShopItemView(Game::Shop::ShopGroup group) const;
  const std::string& GetDummyShopItemView(Game::Shop::ShopGroup group) const;
  const std::string& GetShopItemPreview(Game::Shop::ShopGroup group) const;
};

MORDANE_CONFIG_RECORD(OpenToBuyConditionItemText, OpenToBuyCondition, Text)
MORDANE_CONFIG_RECORD(ShopGeneralSettings, openToBuyConditionTexts)
MORDANE_CONFIG_RECORD(ShopItemViewSettings, shopGroup, item)
MORDANE_CONFIG_RECORD(ShopTemplateSettings, ShopGroup, Tab, TabsDivider, Items, DummyItems, ItemsPreviews, DefaultItem,
                      DefaultDummyItem, DefaultItemPrevies)

}  // namespace Game::Shop
