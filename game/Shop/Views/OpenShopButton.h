#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Shared/LevelProvider.h"
#include "game/Shared/Views/Reminders/Reminder.h"
#include "game/Shop/Configs/ShopConfigs.h"
#include "game/Shop/Logic/IShop.h"
#include "game/Shop/Saves/ShopSaver.h"

namespace Game::Shop {

// Opens the shop from its place. It stays only while the shop is enabled and either mode has reached the
// shop's level; it is usable once some item besides the defaults is open or owned. Where the game has no shop
// or no levels it hides.
class OpenShopButton : public engine::Component {
 public:
  void Inject(std::vector<std::shared_ptr<LevelProvider>> levels, std::shared_ptr<engine::SignalBus> signals,
              std::vector<std::shared_ptr<ShopConfigs>> configs, std::vector<std::shared_ptr<ShopSaver>> saver,
              std::vector<std::shared_ptr<IShop>> shop) {
    levels_ = levels.empty() ? nullptr : levels.front();
    signals_ = std::move(signals);
    configs_ = configs.empty() ? nullptr : configs.front();
    saver_ = saver.empty() ? nullptr : saver.front();
    shop_ = shop.empty() ? nullptr : shop.front();
  }
  void SetParts(engine::Button* button, OpenShopButtonPlacement placement) {
    button_ = button;
    placement_ = placement;
  }

  void OpenShop();
  bool IsInteractable() const;
  virtual void UpdateInteractivity(bool isInteractable);

 protected:
  void OnEnable() override;
  engine::Button* Button() const { return button_; }
  const std::shared_ptr<ShopSaver>& Saver() const { return saver_; }

 private:
  bool IsShopReached() const;

  std::shared_ptr<LevelProvider> levels_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<ShopConfigs> configs_;
  std::shared_ptr<ShopSaver> saver_;
  std::shared_ptr<IShop> shop_;
  engine::Button* button_ = nullptr;
  OpenShopButtonPlacement placement_ = OpenShopButtonPlacement::SettingsShopButton;
};

// The open-shop button inside the coin counter: its plus shows only while it is usable, and its text greys
// with the button.
class CoinsPanelOpenShopButton final : public OpenShopButton {
 public:
  void SetLook(engine::Image* plusImage, engine::Text* text) {
    plusImage_ = plusImage;
    text_ = text;
  }
  void SetShopAdditionalTutorialPassed();

 protected:
  void OnEnable() override;
  void UpdateInteractivity(bool isInteractable) override;

 private:
  engine::Image* plusImage_ = nullptr;
  engine::Text* text_ = nullptr;
  engine::Color textColor_;
};

// The badge on an open-shop button: an item newly open and not bought, once per item.
class ShopReminder final : public Reminder {
 public:
  void Inject(std::vector<std::shared_ptr<IShop>> shop, std::vector<std::shared_ptr<ShopConfigs>> configs,
              std::vector<std::shared_ptr<ShopSaver>> saver) {
    shop_ = shop.empty() ? nullptr : shop.front();
    configs_ = configs.empty() ? nullptr : configs.front();
    saver_ = saver.empty() ? nullptr : saver.front();
  }

 protected:
  bool NeedToRemind() override;

 private:
  std::shared_ptr<IShop> shop_;
  std::shared_ptr<ShopConfigs> configs_;
  std::shared_ptr<ShopSaver> saver_;
};

}  // namespace Game::Shop
