#pragma once

#include <cstdint>
#include <string>

#include "game/Shop/Configs/ShopEnums.h"

// The shop's signals, declared by the shop module. Plain records filled by the sender.
namespace Game::Shop {

struct OpenShopWindow {
  OpenShopButtonPlacement Placement = OpenShopButtonPlacement::SettingsShopButton;
};
struct OpenClaimGiftWindow {
  std::string Id;
  Game::Shop::ShopGroup ShopGroup = Game::Shop::ShopGroup::SortCubes;
};
struct OpenReceivedItemPreviewWindow {
  std::string Id;
  Game::Shop::ShopGroup ShopGroup = Game::Shop::ShopGroup::SortCubes;
};
struct ShopOpened {};
struct ShopClosed {};
struct TryBuyShopItem {
  std::string Id;
  Game::Shop::ShopGroup ShopGroup = Game::Shop::ShopGroup::SortCubes;
};
// An item opened for purchase: by a level check ("ReachLevel"), a gift box ("DropBox") or the roulette
// ("RouletteGift").
struct ShopItemUnlocked {
  std::string Id;
  std::string Source;
};
struct ShopItemBought {
  std::string Id;
  Game::Shop::ShopGroup ShopGroup = Game::Shop::ShopGroup::SortCubes;
  Game::Shop::BuyingSource BuyingSource = Game::Shop::BuyingSource::Shop;
};
struct ShopItemFailedToBuy {
  std::string Id;
  Game::Shop::BuyingSource BuyingSource = Game::Shop::BuyingSource::Shop;
  Game::Shop::PurchaseType PurchaseType = Game::Shop::PurchaseType::None;
};
struct GroupTabSwitched {
  ShopGroup Group = ShopGroup::SortCubes;
};
// Any state change of an item; the module saves on it.
struct ShopItemUpdated {
  std::string Id;
  Game::Shop::ShopGroup ShopGroup = Game::Shop::ShopGroup::SortCubes;
};
struct ShopItemSelected {
  std::string Id;
  Game::Shop::ShopGroup ShopGroup = Game::Shop::ShopGroup::SortCubes;
  bool CanBeApplied = false;
};
struct ShopItemApplied {
  std::string Id;
  Game::Shop::ShopGroup ShopGroup = Game::Shop::ShopGroup::SortCubes;
};
struct GetMoreShopCoins {
  std::int32_t Coins = 0;
};
struct ShopTutorial {};
struct ShowClaimedGift {
  Game::Shop::ShopGroup ShopGroup = Game::Shop::ShopGroup::SortCubes;
  std::string Id;
};

}  // namespace Game::Shop
