#include "game/Shop/Views/ShopGroupTab.h"

#include "game/Shop/Views/ShopGroupView.h"
#include "game/Shop/Views/ShopWindow.h"

namespace Game::Shop {

void ShopGroupTabDivider::Toggle(bool isActive) {
  if (active_ != nullptr) active_->SetActive(isActive);
  if (disabled_ != nullptr) disabled_->SetActive(!isActive);
}

void ShopGroupTab::Setup(ShopWindow& window, ShopGroupView& group, ShopGroupTabDivider* divider, int index, int count) {
  window_ = &window;
  group_ = &group;
  divider_ = divider;
  const engine::Vector2 insets = index == 0           ? parts_.selectedBgFirstIndexSize
                                 : index == count - 1 ? parts_.selectedBgLastIndexSize
                                                      : parts_.selectedBgDefaultSize;
  if (parts_.selectedBg != nullptr) {
    parts_.selectedBg->SetOffsetMin({insets.x, parts_.selectedBg->OffsetMin().y});
    parts_.selectedBg->SetOffsetMax({-insets.y, parts_.selectedBg->OffsetMax().y});
  }
  for (engine::Text* text : parts_.groupNameTexts) text->SetText(group.GroupName());
}

void ShopGroupTab::Select() {
  if (IsSelected() || window_ == nullptr) return;
  window_->SwitchTab(ShopGroup());
  Activate();
}

bool ShopGroupTab::IsSelected() const { return group_ != nullptr && group_->GetGameObject().ActiveSelf(); }

Game::Shop::ShopGroup ShopGroupTab::ShopGroup() const {
  return group_ != nullptr ? group_->ShopGroup() : Game::Shop::ShopGroup::SortCubes;
}

void ShopGroupTab::Toggle(bool isActive) {
  if (divider_ != nullptr) divider_->Toggle(isActive);
  if (parts_.selectedTabView != nullptr) parts_.selectedTabView->SetActive(isActive);
  if (parts_.defaultTabView != nullptr) parts_.defaultTabView->SetActive(!isActive);
  for (engine::Text* text : parts_.groupNameTexts) {
    text->SetColor(isActive ? parts_.activeTabTextColor : parts_.defaultTabTextColor);
  }
  if (group_ == nullptr) return;
  if (isActive) {
    group_->Activate();
  } else {
    group_->Deactivate();
  }
}

}  // namespace Game::Shop
