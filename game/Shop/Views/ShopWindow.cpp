/*
 * Builds the shop's pages and tabs when the window starts and undoes on the way out what it took
 * over on opening. Start hides the ad and disables input before any view exists; BeforeClosing
 * enables input again, and OnDestroy brings the ad back. Pages have to be made before tabs,
 * because each tab is paired with its page by index.
 */
#include "game/Shop/Views/ShopWindow.h"

#include <algorithm>

#include "game/Shared/ShellSignals.h"
#include "game/Shop/Logic/ShopSignals.h"

namespace Game::Shop {

void ShopWindow::Start() {
  if (advertiser_ != nullptr) {
    // Read before HideMrec, since OnDestroy relies on this flag to show the ad again only if it
    // was visible beforehand.
    shouldActivateMrec_ = advertiser_->IsMrecVisible();
    advertiser_->HideMrec();
  }
  if (input_ != nullptr) input_->Disable();
  signals_->Fire<ShopOpened>();
  if (parts_.notEnoughMoneyBg != nullptr) parts_.notEnoughMoneyBg->SetActive(false);
  failedToBuy_ = signals_->Subscribe<ShopItemFailedToBuy>([this](const ShopItemFailedToBuy& failed) {
    if (failed.PurchaseType == PurchaseType::Coins) signals_->Fire<NotEnoughCoins>();
  });
  CreateGroupViews();
  CreateTabs();
}

void ShopWindow::CreateGroupViews() {
  engine::Transform* parent = parts_.groupParent != nullptr ? parts_.groupParent : &GetTransform();
  for (const ShopGroupData& data : configs_->GeneralConfig.ShopGroups) {
    ShopGroupView& view = groupViews_->Create(parent);
    view.Init(data);
    groupViewsMade_.push_back(&view);
  }
}

void ShopWindow::CreateTabs() {
  engine::Transform* parent = parts_.tabParent != nullptr ? parts_.tabParent : &GetTransform();
  const int count = static_cast<int>(groupViewsMade_.size());
  for (int i = 0; i < count; ++i) {
    ShopGroupTab& tab = tabViews_->CreateTab(parent);
    // A divider follows each tab but the last: three tabs get two dividers, a single tab gets
    // none.
    ShopGroupTabDivider* divider = i < count - 1 ? &tabViews_->CreateDivider(parent) : nullptr;
    tab.Setup(*this, *groupViewsMade_[static_cast<std::size_t>(i)], divider, i, count);
    tabs_.push_back(&tab);
  }
  // Clears every tab first, so the one opened next is the only one this window has activated.
  for (ShopGroupTab* tab : tabs_) tab->Deactivate();
  OpenRememberedTab();
}

void ShopWindow::OpenRememberedTab() {
  if (tabs_.empty()) return;
  const ShopGroup remembered = groups_->SelectedGroup();
  const auto found = std::find_if(tabs_.begin(), tabs_.end(),
                                  [remembered](const ShopGroupTab* tab) { return tab->ShopGroup() == remembered; });
  ShopGroupTab& tab = found != tabs_.end() ? **found : *tabs_.front();
  signals_->Fire(GroupTabSwitched{tab.ShopGroup()});
  tab.Activate();
}

void ShopWindow::SwitchTab(ShopGroup group) {
  for (ShopGroupTab* tab : tabs_) {
    if (tab->IsSelected()) tab->Deactivate();
  }
  signals_->Fire(GroupTabSwitched{group});
}

void ShopWindow::BeforeClosing() {
  if (input_ != nullptr) input_->Enable();
  signals_->Fire<ShopClosed>();
}

void ShopWindow::OnDestroy() {
  if (shouldActivateMrec_ && advertiser_ != nullptr) advertiser_->ShowMrec("default", kMrecLevelNumber);
  // The handler captures this, so the subscription is dropped with the window.
  failedToBuy_ = {};
}

}  // namespace Game::Shop
