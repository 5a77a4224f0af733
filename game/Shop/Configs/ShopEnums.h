#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Shop {

// The shop's groups; `Boosters` has no item kind, so no item of it can exist.
enum class ShopGroup : std::int32_t {
  SortCubes = 0,
  SortBottles = 1,
  Backgrounds = 2,
  ShapesBlocks = 3,
  Boosters = 4,
  BottleCaps = 5,
};

// How an item is paid: `None` is free.
enum class PurchaseType : std::int32_t { None = 0, Rewarded = 1, Coins = 2 };

// What opens an item for purchase; `GiftBox` items open only as gifts.
enum class OpenToBuyCondition : std::int32_t {
  None = 0,
  Sort = 1,
  Shapes = 2,
  TimeAttack = 3,
  Challenges = 4,
  GiftBox = 5,
};

enum class BuyingSource : std::int32_t { Shop = 0, Gift = 1 };

enum class OpenShopButtonPlacement : std::int32_t {
  SettingsShopButton = 0,
  PauseShopButton = 1,
  CoinsPanelLevel = 2,
  ShopTutorial = 3,
};

enum class IconType : std::int32_t { ShopSmallEnabled = 0, ShopSmallDisabled = 1, LargePreview = 2 };

}  // namespace Game::Shop

MORDANE_ENUM_NAMES(Game::Shop::ShopGroup, {Game::Shop::ShopGroup::SortCubes, "SortCubes"},
                   {Game::Shop::ShopGroup::SortBottles, "SortBottles"},
                   {Game::Shop::ShopGroup::Backgrounds, "Backgrounds"},
                   {Game::Shop::ShopGroup::ShapesBlocks, "ShapesBlocks"}, {Game::Shop::ShopGroup::Boosters, "Boosters"},
                   {Game::Shop::ShopGroup::BottleCaps, "BottleCaps"});
MORDANE_ENUM_NAMES(Game::Shop::PurchaseType, {Game::Shop::PurchaseType::None, "None"},
                   {Game::Shop::PurchaseType::Rewarded, "Rewarded"}, {Game::Shop::PurchaseType::Coins, "Coins"});
MORDANE_ENUM_NAMES(Game::Shop::OpenToBuyCondition, {Game::Shop::OpenToBuyCondition::None, "None"},
                   {Game::Shop::OpenToBuyCondition::Sort, "Sort"}, {Game::Shop::OpenToBuyCondition::Shapes, "Shapes"},
                   {Game::Shop::OpenToBuyCondition::TimeAttack, "TimeAttack"},
                   {Game::Shop::OpenToBuyCondition::Challenges, "Challenges"},
                   {Game::Shop::OpenToBuyCondition::GiftBox, "GiftBox"});
MORDANE_ENUM_NAMES(Game::Shop::BuyingSource, {Game::Shop::BuyingSource::Shop, "Shop"},
                   {Game::Shop::BuyingSource::Gift, "Gift"});
MORDANE_ENUM_NAMES(Game::Shop::OpenShopButtonPlacement,
                   {Game::Shop::OpenShopButtonPlacement::SettingsShopButton, "SettingsShopButton"},
                   {Game::Shop::OpenShopButtonPlacement::PauseShopButton, "PauseShopButton"},
                   {Game::Shop::OpenShopButtonPlacement::CoinsPanelLevel, "CoinsPanelLevel"},
                   {Game::Shop::OpenShopButtonPlacement::ShopTutorial, "ShopTutorial"});
MORDANE_ENUM_NAMES(Game::Shop::IconType, {Game::Shop::IconType::ShopSmallEnabled, "ShopSmallEnabled"},
                   {Game::Shop::IconType::ShopSmallDisabled, "ShopSmallDisabled"},
                   {Game::Shop::IconType::LargePreview, "LargePreview"});
