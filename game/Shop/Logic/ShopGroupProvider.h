#pragma once

#include <memory>
#include <optional>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Utils/StoredPreference.h"
#include "game/Shop/Configs/ShopEnums.h"

namespace Game::Shop {

// The shop tab remembered across runs: the shop window opens on it.
class IShopGroupProvider {
 public:
  virtual ~IShopGroupProvider() = default;
  virtual ShopGroup SelectedGroup() const = 0;
  virtual void SelectGroup(ShopGroup shopGroup) = 0;
};

// Keeps "shop_tab" and follows every group tab shown.
class ShopGroupProvider final : public IShopGroupProvider, public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>>;
  explicit ShopGroupProvider(std::shared_ptr<engine::SignalBus> signals) : signals_(std::move(signals)) {}

  void Initialize() override;
  ShopGroup SelectedGroup() const override { return tab_->Value(); }
  void SelectGroup(ShopGroup shopGroup) override { tab_->SetValue(shopGroup); }

 private:
  std::shared_ptr<engine::SignalBus> signals_;
  std::optional<Corvath::Utils::StoredPreference<ShopGroup>> tab_;
  engine::Subscription tabSwitched_;
};

}  // namespace Game::Shop
