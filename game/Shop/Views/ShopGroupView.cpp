/*
 * Builds one shop group's pages of item cells and keeps them in step with selections and
 * purchases. Init fills the pages, sets up paging, orders the cells and only then subscribes to
 * the signals. Activate shows the group, selects its applied item and scales the cells in;
 * Deactivate stops those tweens and hides it. When an item of this group is selected, the cells
 * are refreshed and the item is applied if it can be. Init appends to the cell and page lists
 * without clearing them, so it is meant to run once per view.
 */
#include "game/Shop/Views/ShopGroupView.h"

#include <algorithm>

#include "engine/tweens/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/Shop/Logic/ShopSignals.h"

namespace Game::Shop {

void ShopGroupView::Init(const ShopGroupData& data) {
  group_ = data.ShopGroup;
  groupName_ = data.GroupName;
  // At least 1, since a step of 0 would keep the loop below from ever ending. With 14 items and 6
  // per page, pages start at items 0, 6 and 12.
  const std::size_t perPage = static_cast<std::size_t>(std::max(parts_.maxItemsOnPage, 1));
  for (std::size_t first = 0; first < data.Items.size(); first += perPage) FillPage(data.Items, first);
  SetupPaging();
  OrderCells();
  // Both handlers hold a plain `this`, so the subscriptions must not outlive the view; OnDestroy
  // drops them.
  selected_ = signals_->Subscribe<ShopItemSelected>([this](const ShopItemSelected& selected) { OnSelected(selected); });
  bought_ = signals_->Subscribe<ShopItemBought>([this](const ShopItemBought& bought) {
    if (bought.ShopGroup == group_) UpdateCells();
  });
}

void ShopGroupView::FillPage(const std::vector<std::string>& items, std::size_t first) {
  engine::Transform* content = parts_.pageScroll != nullptr ? parts_.pageScroll->Content() : nullptr;
  auto& page = InstantiateShopView<ShopGroupPageView>(*templates_, parts_.pageTemplate,
                                                      content != nullptr ? content : &GetTransform());
  pages_.push_back(&page);
  const std::size_t perPage = static_cast<std::size_t>(std::max(parts_.maxItemsOnPage, 1));
  const std::size_t end = std::min(items.size(), first + perPage);
  for (std::size_t i = first; i < end; ++i) {
    // The factory may return null; such an item gets no cell, and the lists hold only real
    // pointers.
    if (ShopItemView* cell = cells_->Create(group_, items[i], &page.Container())) itemViews_.push_back(cell);
  }
  // Fills the rest of a short last page: with 14 items and 6 per page, the page starting at 12
  // ends at 14 and gets placeholders for 14 to 17.
  for (std::size_t i = end; i < first + perPage; ++i)
    dummyItemViews_.push_back(&cells_->CreateDummy(group_, &page.Container()));
  AddPageIndicator();
}

void ShopGroupView::AddPageIndicator() {
  if (parts_.toggleGroup == nullptr || parts_.paginationItem.empty()) return;
  engine::GameObject& item = templates_->Instantiate(parts_.paginationItem, &parts_.toggleGroup->GetTransform());
  engine::Toggle* toggle = item.GetComponent<engine::Toggle>();
  if (toggle == nullptr) return;
  toggle->SetGroup(parts_.toggleGroup);
  // Only the first indicator added starts switched on, matching the first page.
  toggle->SetIsOnWithoutNotify(indicators_.empty());
  indicators_.push_back(toggle);
}

// The scroll, its snapper and the indicators work only for more than one page.
void ShopGroupView::SetupPaging() {
  const bool paged = pages_.size() > 1;
  if (parts_.pageScroll != nullptr) parts_.pageScroll->SetEnabled(paged);
  if (parts_.toggleGroup != nullptr) parts_.toggleGroup->GetGameObject().SetActive(paged);
  if (parts_.snapper == nullptr) return;
  parts_.snapper->SetEnabled(paged);
  parts_.snapper->Setup(static_cast<int>(pages_.size()));
  parts_.snapper->OnPageChanged().AddListener([self = engine::MakeWeak(this)](int page) {
    if (self) self->ShowPageIndicator(page);
  });
}

void ShopGroupView::ShowPageIndicator(int page) {
  // There may be fewer indicators than pages, even none when no indicator template is set, so the
  // page number is checked against the list.
  if (page < 0 || static_cast<std::size_t>(page) >= indicators_.size()) return;
  // On first: an active group then switches the others off itself, and refuses to switch off its last one.
  indicators_[static_cast<std::size_t>(page)]->SetIsOn(true);
  for (std::size_t i = 0; i < indicators_.size(); ++i) {
    if (static_cast<int>(i) != page) indicators_[i]->SetIsOn(false);
  }
}

// Cells stay on their page: each takes its place in the target order as its index there, clamped to the page.
void ShopGroupView::OrderCells() {
  std::vector<ShopItemView*> ordered = itemViews_;
  // The stable sort keeps items with equal targets in their configured order.
  std::stable_sort(ordered.begin(), ordered.end(), [](const ShopItemView* a, const ShopItemView* b) {
    return a->ShopItem()->OpenToBuyTargetValue() < b->ShopItem()->OpenToBuyTargetValue();
  });
  for (std::size_t i = 0; i < ordered.size(); ++i) ordered[i]->GetTransform().SetSiblingIndex(static_cast<int>(i));
  // Placeholders go last so that they stay behind the real items on their page.
  for (ShopItemView* dummy : dummyItemViews_) dummy->GetTransform().SetAsLastSibling();
}

void ShopGroupView::Activate() {
  GetGameObject().SetActive(true);
  // A group may have no applied item, or one without a cell here; then nothing is selected.
  if (const auto applied = shop_->GetAppliedItem(group_)) {
    if (ShopItemView* cell = GetItemView(applied->Id())) cell->Select(false);
  }
  ScaleCellsIn();
}

void ShopGroupView::Deactivate() {
  KillCellTweens();
  GetGameObject().SetActive(false);
}

void ShopGroupView::ScaleCellsIn() {
  // Old tweens must go first, or they would keep changing the scales reset to zero below. The
  // reset also clears any scale left halfway by Deactivate.
  KillCellTweens();
  std::vector<ShopItemView*> cells = itemViews_;
  cells.insert(cells.end(), dummyItemViews_.begin(), dummyItemViews_.end());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    engine::Transform& container = cells[i]->Container();
    container.SetLocalScale(engine::Vector3{});
    tweens_.push_back(engine::TransformTweens::Scale(container, 1.0f, parts_.itemScaleInDuration)
                          .SetDelay(static_cast<float>(i) * parts_.scaleInDelay)
                          .SetEase(parts_.itemScaleInEase));
  }
}

void ShopGroupView::KillCellTweens() {
  for (const engine::Tween& tween : tweens_) tween.Kill();
  tweens_.clear();
}

ShopItemView* ShopGroupView::GetItemView(std::string_view id) const {
  const auto found =
      std::find_if(itemViews_.begin(), itemViews_.end(), [id](const ShopItemView* cell) { return cell->IsItem(id); });
  // Null when no cell of this group shows the item; callers have to check.
  return found == itemViews_.end() ? nullptr : *found;
}

void ShopGroupView::OnSelected(const ShopItemSelected& selected) {
  // The signal reaches every group's view, so selections in other groups are ignored.
  if (selected.ShopGroup != group_) return;
  for (ShopItemView* cell : itemViews_) {
    if (cell->IsItem(selected.Id)) {
      cell->UpdateView();
    } else {
      cell->Unselect();
    }
  }
  const auto item = shop_->GetItem(selected.Id);
  if (item && item->CanBeApplied()) {
    shop_->ApplyItem(selected.Id, group_);
    // The pass above ran before the item was applied, so the cells are refreshed again to show the
    // new state.
    UpdateCells();
  }
}

void ShopGroupView::UpdateCells() {
  for (ShopItemView* cell : itemViews_) cell->UpdateView();
}

void ShopGroupView::OnDestroy() {
  KillCellTweens();
  selected_ = {};
  bought_ = {};
}

}  // namespace Game::Shop
