#pragma once

#include <memory>
#include <string_view>

#include "engine/tweens/Tween.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shop/Configs/ShopEnums.h"
#include "game/Shop/Views/ShopViewFactories.h"

namespace Game::Shop {

// Shows an item just received (bought in the shop or gifted) for `showTime` seconds, then closes.
class ReceivedShopItemPreviewWindow final : public Corvath::Ui::Window {
 public:
  static constexpr float kDefaultShowTime = 2.0f;

  void Inject(std::shared_ptr<ItemPreviewFactory> previews) { previews_ = std::move(previews); }
  void SetParts(engine::Transform* itemContainer, float showTime) {
    itemContainer_ = itemContainer;
    showTime_ = showTime;
  }
  void UpdatePreview(ShopGroup shopGroup, std::string_view itemId);
  float ShowTime() const { return showTime_; }

 protected:
  void Start() override;
  void BeforeClosing() override { delayedClose_.Kill(); }
  void OnDestroy() override { delayedClose_.Kill(); }

 private:
  std::shared_ptr<ItemPreviewFactory> previews_;
  engine::Transform* itemContainer_ = nullptr;
  float showTime_ = kDefaultShowTime;
  engine::Tween delayedClose_;
};

}  // namespace Game::Shop
