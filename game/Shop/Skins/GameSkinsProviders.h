#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "game/Shop/Logic/IShop.h"
#include "game/Shop/Settings/ShopSkinSettings.h"

namespace Game::Shop {

// Which skin of one group is current: the settings entry of the group's applied item.
template <class TEntry>
class IGameSkinsProvider {
 public:
  virtual ~IGameSkinsProvider() = default;
  // Null when the group has no applied item or the settings asset has no entry for it.
  virtual const TEntry* GetCurrentSkin() const = 0;
};

class ISortCubesSkinsProvider : public IGameSkinsProvider<SortCubesShopItemSettings> {};
class ISortBottleSkinProvider : public IGameSkinsProvider<SortBottleShopItemSettings> {};
class ISortBottleCapSkinProvider : public IGameSkinsProvider<SortBottleCapShopItemSettings> {};
class IShapesBlocksSkinsProvider : public IGameSkinsProvider<ShapesBlocksShopItemSettings> {};
class ILevelBackgroundSkinsProvider : public IGameSkinsProvider<BackgroundShopItemSettings> {};

// The one way every group finds its current skin: the shop's applied item, looked up by id (case ignored)
// in the group's settings asset.
template <class TInterface, class TSettings, ShopGroup TargetShopGroup>
class GameSkinsProvider : public TInterface {
 public:
  using Entry = typename TSettings::Entry;
  using Inject = engine::Constructor<std::shared_ptr<IShop>, std::shared_ptr<TSettings>>;
  GameSkinsProvider(std::shared_ptr<IShop> shop, std::shared_ptr<TSettings> settings)
      : shop_(std::move(shop)), settings_(std::move(settings)) {}

  const Entry* GetCurrentSkin() const override {
    const std::shared_ptr<IShopItem> applied = shop_->GetAppliedItem(TargetShopGroup);
    return applied == nullptr ? nullptr : settings_->GetItem(applied->Id());
  }

 private:
  std::shared_ptr<IShop> shop_;
  std::shared_ptr<TSettings> settings_;
};

class SortCubesSkinsProvider final
    : public GameSkinsProvider<ISortCubesSkinsProvider, ShopSortCubesSettings, ShopGroup::SortCubes> {
  using GameSkinsProvider::GameSkinsProvider;
};
class SortBottleSkinProvider final
    : public GameSkinsProvider<ISortBottleSkinProvider, ShopSortBottlesSettings, ShopGroup::SortBottles> {
  using GameSkinsProvider::GameSkinsProvider;
};
class SortBottleCapSkinProvider final
    : public GameSkinsProvider<ISortBottleCapSkinProvider, ShopSortBottleCapsSettings, ShopGroup::BottleCaps> {
  using GameSkinsProvider::GameSkinsProvider;
};
class ShapesBlocksSkinsProvider final
    : public GameSkinsProvider<IShapesBlocksSkinsProvider, ShopShapesBlocksSettings, ShopGroup::ShapesBlocks> {
  using GameSkinsProvider::GameSkinsProvider;
};
class LevelBackgroundSkinsProvider final
    : public GameSkinsProvider<ILevelBackgroundSkinsProvider, ShopBackgroundsSettings, ShopGroup::Backgrounds> {
  using GameSkinsProvider::GameSkinsProvider;
};

}  // namespace Game::Shop
