#pragma once

#include <memory>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/signals/SignalBus.h"
#include "framework/Shared/Input/IInputProvider.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shop/Configs/ShopConfigs.h"
#include "game/Shop/Logic/ShopGroupProvider.h"
#include "game/Shop/Views/ShopGroupTab.h"
#include "game/Shop/Views/ShopGroupView.h"
#include "game/Shop/Views/ShopViewFactories.h"

namespace Game::Shop {

struct ShopWindowParts {
  engine::Transform* tabParent = nullptr;
  engine::Transform* groupParent = nullptr;
  engine::GameObject* notEnoughMoneyBg = nullptr;
};

// The skin shop: a tab per configured group over the group's pages. It opens on the remembered tab (the first
// one when the configuration has no tab for it) and hands a purchase that lacked coins to the shell.
class ShopWindow final : public Corvath::Ui::Window {
 public:
  void Inject(std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertisers,
              std::shared_ptr<engine::SignalBus> signals,
              std::vector<std::shared_ptr<VelloricGames::Input::IInputProvider>> inputs,
              std::shared_ptr<ShopConfigs> configs, std::shared_ptr<IShopGroupProvider> groups,
              std::shared_ptr<GroupViewFactory> groupViews, std::shared_ptr<TabViewFactory> tabViews) {
    advertiser_ = advertisers.empty() ? nullptr : advertisers.front();
    signals_ = std::move(signals);
    input_ = inputs.empty() ? nullptr : inputs.front();
    configs_ = std::move(configs);
    groups_ = std::move(groups);
    groupViews_ = std::move(groupViews);
    tabViews_ = std::move(tabViews);
  }
  void SetParts(const ShopWindowParts& parts) { parts_ = parts; }

  // Switches off the selected tab and announces the group.
  void SwitchTab(ShopGroup group);
  const std::vector<ShopGroupTab*>& Tabs() const { return tabs_; }
  const std::vector<ShopGroupView*>& GroupViews() const { return groupViewsMade_; }

  static constexpr int kMrecLevelNumber = 999;

 protected:
  void Start() override;
  void BeforeClosing() override;
  void OnDestroy() override;

 private:
  void CreateGroupViews();
  void CreateTabs();
  void OpenRememberedTab();

  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<VelloricGames::Input::IInputProvider> input_;
  std::shared_ptr<ShopConfigs> configs_;
  std::shared_ptr<IShopGroupProvider> groups_;
  std::shared_ptr<GroupViewFactory> groupViews_;
  std::shared_ptr<TabViewFactory> tabViews_;
  ShopWindowParts parts_;
  std::vector<ShopGroupView*> groupViewsMade_;
  std::vector<ShopGroupTab*> tabs_;
  bool shouldActivateMrec_ = false;
  engine::Subscription failedToBuy_;
};

}  // namespace Game::Shop
