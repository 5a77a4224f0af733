/*
 * Maps a shop group to its concrete item class, builds the item over its configuration and save,
 * and announces it before handing it out.
 */
#include "game/Shop/Logic/ItemFactory.h"

#include <stdexcept>
#include <string>

namespace Game::Shop {

namespace {

template <class Kind>
std::shared_ptr<IShopItem> Make(const ItemData& config, ItemSave& save, ShopGroup group,
                                const std::shared_ptr<engine::SignalBus>& signals) {
  return std::make_shared<Kind>(config, save, group, signals);
}

}  // namespace

std::shared_ptr<IShopItem> ItemFactory::Create(const ItemData& config, ItemSave& save, ShopGroup shopGroup) const {
  std::shared_ptr<IShopItem> item;
  switch (shopGroup) {
    case ShopGroup::SortCubes: item = Make<SortCube>(config, save, shopGroup, signals_); break;
    case ShopGroup::SortBottles: item = Make<SortBottle>(config, save, shopGroup, signals_); break;
    case ShopGroup::Backgrounds: item = Make<Background>(config, save, shopGroup, signals_); break;
    case ShopGroup::ShapesBlocks: item = Make<ShapesBlock>(config, save, shopGroup, signals_); break;
    case ShopGroup::BottleCaps: item = Make<SortBottleCap>(config, save, shopGroup, signals_); break;
    // Leaves item null, so Boosters reaches the throw below, as would a value outside the
    // enumerators listed here.
    case ShopGroup::Boosters: break;
  }
  if (!item) {
    throw std::invalid_argument("no shop item kind for the group " + std::string(engine::EnumToName(shopGroup)));
  }
  // Called once the object is complete, because a virtual call from a base constructor would not
  // reach the derived class.
  item->NotifyAboutUpdate();
  return item;
}

}  // namespace Game::Shop
