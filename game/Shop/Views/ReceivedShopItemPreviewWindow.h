#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/tweens/Tween.h"
#include "engine/tweens/TweenAnimation.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/RateUs/ThankYouAnimations.h"
#include "game/Shared/Views/Effects/ShellEffects.h"
#include "game/Shop/Configs/ShopEnums.h"
#include "game/Shop/Views/ShopViewFactories.h"

namespace Game::Shop {

struct ReceivedShopItemPreviewParts {
  engine::Transform* itemContainer = nullptr;
  float showTime = 2.0f;
  WindowOpeningAnimation* openingAnimation = nullptr;
  engine::TweenAnimation* iconAnimation = nullptr;
  std::vector<HeartsAnimation*> heartsAnimations;
  float rotationDuration = 2.0f;
};

// Shows an item just received (bought in the shop or gifted): once the window has opened, hearts burst and
// turn without end, the icon plays its animation, and the window closes after `showTime` seconds.
class ReceivedShopItemPreviewWindow final : public Corvath::Ui::Window {
 public:
  static constexpr float kDefaultShowTime = 2.0f;

  void Inject(std::shared_ptr<ItemPreviewFactory> previews) { previews_ = std::move(previews); }
  void SetParts(ReceivedShopItemPreviewParts parts) { parts_ = std::move(parts); }
  void UpdatePreview(ShopGroup shopGroup, std::string_view itemId);
  float ShowTime() const { return parts_.showTime; }

 protected:
  void Start() override;
  void Update() override;
  void BeforeClosing() override { delayedClose_.Kill(); }
  void OnDestroy() override;

 private:
  void OnOpened();
  void TurnNewHearts();

  // The hearts of one burst, and how many of them turn already.
  struct HeartsBurst {
    engine::WeakRef<HeartsAnimation> animation;
    const std::vector<engine::WeakRef<engine::GameObject>>* hearts = nullptr;
    std::size_t turning = 0;
  };

  std::shared_ptr<ItemPreviewFactory> previews_;
  ReceivedShopItemPreviewParts parts_;
  std::vector<HeartsBurst> bursts_;
  std::vector<engine::Tween> turns_;
  engine::Tween delayedClose_;
};

}  // namespace Game::Shop
