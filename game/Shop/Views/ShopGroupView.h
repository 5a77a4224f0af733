#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/templates/TemplateStore.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/Shared/Ui/Components/PageSnapper.h"
#include "game/Shop/Configs/ShopConfigs.h"
#include "game/Shop/Logic/IShop.h"
#include "game/Shop/Logic/ShopSignals.h"
#include "game/Shop/Views/ShopItemView.h"
#include "game/Shop/Views/ShopViewFactories.h"

namespace Game::Shop {

// One page of a group: its cells sit in `Container`.
class ShopGroupPageView final : public engine::Component {
 public:
  void SetContainer(engine::Transform* container) { container_ = container; }
  engine::Transform& Container() { return container_ != nullptr ? *container_ : GetTransform(); }

 private:
  engine::Transform* container_ = nullptr;
};

struct ShopGroupViewParts {
  engine::ScrollRect* pageScroll = nullptr;
  // Rests the page scroll on whole pages.
  Corvath::Ui::PageSnapper* snapper = nullptr;
  // The row of page indicators (a toggle each, the current page's on), shown only for more than one page.
  engine::ToggleGroup* toggleGroup = nullptr;
  std::string pageTemplate;
  std::string paginationItem;
  int maxItemsOnPage = 6;
  // On showing, cell i (items first, then placeholders) scales in after i x `scaleInDelay` seconds.
  float scaleInDelay = 0.03f;
  float itemScaleInDuration = 0.2f;
  engine::Ease itemScaleInEase = engine::Ease::OutBack;
};

// A group's items in pages of `maxItemsOnPage` cells (the last page filled with placeholders), ordered inside
// each page by their unlock target. Applies what gets selected.
class ShopGroupView final : public engine::Component {
 public:
  void Inject(std::shared_ptr<ItemViewFactory> cells, std::shared_ptr<IShop> shop,
              std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<engine::TemplateStore> templates) {
    cells_ = std::move(cells);
    shop_ = std::move(shop);
    signals_ = std::move(signals);
    templates_ = std::move(templates);
  }
  void SetParts(ShopGroupViewParts parts) { parts_ = std::move(parts); }
  const ShopGroupViewParts& Parts() const { return parts_; }

  void Init(const ShopGroupData& data);
  void Activate();
  void Deactivate();
  ShopItemView* GetItemView(std::string_view id) const;

  Game::Shop::ShopGroup ShopGroup() const { return group_; }
  const std::string& GroupName() const { return groupName_; }
  const std::vector<ShopItemView*>& ItemViews() const { return itemViews_; }
  const std::vector<ShopItemView*>& DummyItemViews() const { return dummyItemViews_; }
  const std::vector<ShopGroupPageView*>& Pages() const { return pages_; }
  const std::vector<engine::Toggle*>& PageIndicators() const { return indicators_; }

 protected:
  void OnDestroy() override;

 private:
  void FillPage(const std::vector<std::string>& items, std::size_t first);
  void AddPageIndicator();
  void SetupPaging();
  void ShowPageIndicator(int page);
  void OrderCells();
  void OnSelected(const ShopItemSelected& selected);
  void UpdateCells();
  void ScaleCellsIn();
  void KillCellTweens();

  std::shared_ptr<ItemViewFactory> cells_;
  std::shared_ptr<IShop> shop_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<engine::TemplateStore> templates_;
  ShopGroupViewParts parts_;
  Game::Shop::ShopGroup group_ = Game::Shop::ShopGroup::SortCubes;
  std::string groupName_;
  std::vector<ShopGroupPageView*> pages_;
  std::vector<engine::Toggle*> indicators_;
  std::vector<ShopItemView*> itemViews_;
  std::vector<ShopItemView*> dummyItemViews_;
  std::vector<engine::Tween> tweens_;
  engine::Subscription selected_;
  engine::Subscription bought_;
};

}  // namespace Game::Shop
