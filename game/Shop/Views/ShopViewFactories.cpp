/*
 * Turns shop settings into scene objects: the group or a fixed setting gives a template path, the
 * template is instantiated under the given parent, and its view component is returned. Item cells
 * also gather the item, its price and its condition text before they are initialised. A template
 * without the expected component throws std::runtime_error.
 */
#include "game/Shop/Views/ShopViewFactories.h"

#include "game/Shop/Views/ShopGroupTab.h"
#include "game/Shop/Views/ShopGroupView.h"

namespace Game::Shop {

ShopItemView* ItemViewFactory::Create(ShopGroup group, std::string_view id, engine::Transform* parent) const {
  std::shared_ptr<IShopItem> item = shop_->GetItem(id);
  // Checked before anything is instantiated, so an unknown id leaves no stray cell under the
  // parent.
  if (!item) return nullptr;
  auto& cell = InstantiateShopView<ShopItemView>(*templates_, settings_->GetShopItemView(group), parent);
  std::int32_t price = 0;
  // Reset on failure, so the cell shows 0 whatever the failed lookup left in price.
  if (!prices_->TryGetPrice(item->Id(), price)) price = 0;
  const PurchaseType type = prices_->GetPurchaseType(item->Id());
  cell.Init(item, GetLockedText(item->OpenToBuyCondition(), item->OpenToBuyTargetValue()), price, type);
  return &cell;
}

ShopItemView& ItemViewFactory::CreateDummy(ShopGroup group, engine::Transform* parent) const {
  return InstantiateShopView<ShopItemView>(*templates_, settings_->GetDummyShopItemView(group), parent);
}

std::string ItemViewFactory::GetLockedText(OpenToBuyCondition condition, std::int32_t targetValue) const {
  std::string text = texts_->GetOpenToBuyConditionText(condition).value_or(std::string());
  // For "Sort level {0}", target 10 gives "Sort level 10", while target 0 leaves the "{0}"
  // standing.
  return targetValue > 0 ? FormatShopValue(std::move(text), targetValue) : text;
}

ShopItemPreview& ItemPreviewFactory::Create(ShopGroup group, std::string_view id, engine::Transform* parent) const {
  auto& preview = InstantiateShopView<ShopItemPreview>(*templates_, settings_->GetShopItemPreview(group), parent);
  preview.UpdateView(id);
  return preview;
}

ShopGroupView& GroupViewFactory::Create(engine::Transform* parent) const {
  return InstantiateShopView<ShopGroupView>(*templates_, settings_->ShopGroup, parent);
}

ShopGroupTab& TabViewFactory::CreateTab(engine::Transform* parent) const {
  return InstantiateShopView<ShopGroupTab>(*templates_, settings_->Tab, parent);
}

ShopGroupTabDivider& TabViewFactory::CreateDivider(engine::Transform* parent) const {
  return InstantiateShopView<ShopGroupTabDivider>(*templates_, settings_->TabsDivider, parent);
}

}  // namespace Game::Shop
