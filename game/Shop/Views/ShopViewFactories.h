#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/di/Injection.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateStore.h"
#include "game/Shop/Logic/IItemPurchaseDataProvider.h"
#include "game/Shop/Logic/IShop.h"
#include "game/Shop/Settings/ShopViewSettings.h"
#include "game/Shop/Views/ShopItemView.h"

namespace Game::Shop {

class ShopGroupView;
class ShopGroupTab;
class ShopGroupTabDivider;

// Builds the templated component T (the template is built with injection) under `parent`.
template <class T>
T& InstantiateShopView(engine::TemplateStore& templates, const std::string& path, engine::Transform* parent) {
  engine::GameObject& object = templates.Instantiate(path, parent);
  T* view = object.GetComponent<T>();
  if (view == nullptr) throw std::runtime_error(path + " holds no " + std::string(typeid(T).name()));
  return *view;
}

// The cells of a group page: an item's cell with its price and locked text, or a placeholder.
class ItemViewFactory {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::TemplateStore>, std::shared_ptr<ShopTemplateSettings>,
                                     std::shared_ptr<IShop>, std::shared_ptr<ShopGeneralSettings>,
                                     std::shared_ptr<IItemPurchaseDataProvider>>;
  ItemViewFactory(std::shared_ptr<engine::TemplateStore> templates, std::shared_ptr<ShopTemplateSettings> settings,
                  std::shared_ptr<IShop> shop, std::shared_ptr<ShopGeneralSettings> texts,
                  std::shared_ptr<IItemPurchaseDataProvider> prices)
      : templates_(std::move(templates)),
        settings_(std::move(settings)),
        shop_(std::move(shop)),
        texts_(std::move(texts)),
        prices_(std::move(prices)) {}

  // Null when the shop has no item with the id.
  ShopItemView* Create(ShopGroup group, std::string_view id, engine::Transform* parent) const;
  ShopItemView& CreateDummy(ShopGroup group, engine::Transform* parent) const;
  // The condition's text, its "{0}" taking a target above 0; empty when the settings lack the condition.
  std::string GetLockedText(OpenToBuyCondition condition, std::int32_t targetValue) const;

 private:
  std::shared_ptr<engine::TemplateStore> templates_;
  std::shared_ptr<ShopTemplateSettings> settings_;
  std::shared_ptr<IShop> shop_;
  std::shared_ptr<ShopGeneralSettings> texts_;
  std::shared_ptr<IItemPurchaseDataProvider> prices_;
};

// The preview of an item in its group's preview template.
class ItemPreviewFactory {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::TemplateStore>, std::shared_ptr<ShopTemplateSettings>>;
  ItemPreviewFactory(std::shared_ptr<engine::TemplateStore> templates, std::shared_ptr<ShopTemplateSettings> settings)
      : templates_(std::move(templates)), settings_(std::move(settings)) {}

  ShopItemPreview& Create(ShopGroup group, std::string_view id, engine::Transform* parent) const;

 private:
  std::shared_ptr<engine::TemplateStore> templates_;
  std::shared_ptr<ShopTemplateSettings> settings_;
};

// The group pages of the shop window.
class GroupViewFactory {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::TemplateStore>, std::shared_ptr<ShopTemplateSettings>>;
  GroupViewFactory(std::shared_ptr<engine::TemplateStore> templates, std::shared_ptr<ShopTemplateSettings> settings)
      : templates_(std::move(templates)), settings_(std::move(settings)) {}

  ShopGroupView& Create(engine::Transform* parent) const;

 private:
  std::shared_ptr<engine::TemplateStore> templates_;
  std::shared_ptr<ShopTemplateSettings> settings_;
};

// The tabs of the shop window and the dividers between them.
class TabViewFactory {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::TemplateStore>, std::shared_ptr<ShopTemplateSettings>>;
  TabViewFactory(std::shared_ptr<engine::TemplateStore> templates, std::shared_ptr<ShopTemplateSettings> settings)
      : templates_(std::move(templates)), settings_(std::move(settings)) {}

  ShopGroupTab& CreateTab(engine::Transform* parent) const;
  ShopGroupTabDivider& CreateDivider(engine::Transform* parent) const;

 private:
  std::shared_ptr<engine::TemplateStore> templates_;
  std::shared_ptr<ShopTemplateSettings> settings_;
};

}  // namespace Game::Shop
