#pragma once

#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Shared/TutorialsSystem/ClickingHandAnimation.h"
#include "game/Shared/TutorialsSystem/TutorialView.h"
#include "game/Shared/Views/Helpers/ViewHelpers.h"
#include "game/Shop/Saves/ShopSaver.h"
#include "game/Shop/Views/OpenShopButton.h"

namespace Game::Shop {

struct ShopMainTutorialParts {
  OpenShopButton* openShopButton = nullptr;
  // The coin counter the tutorial points at; its button opens the shop.
  engine::CanvasGroup* coinsPanel = nullptr;
  float coinsPanelFadeInDuration = 0.3f;
  InvertedUiMask* mask = nullptr;
  float settingsMaskScale = 1;
  engine::Text* tutorialText = nullptr;
  float tutorialTextFadeInDuration = 0.3f;
  engine::Transform* clickingHand = nullptr;
  ClickingHandAnimation* clickingHandAnimation = nullptr;
};

// Shown once, after the first box-gifted item was claimed or declined: the coin counter fades in, the dim
// layer's hole closes on it, and the text and a tapping hand point at it; its button opens the shop. The
// tutorial counts as passed as soon as the window starts.
class ShopMainTutorialView : public TutorialView {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<ShopSaver> saver) {
    signals_ = std::move(signals);
    saver_ = std::move(saver);
  }
  void SetParts(ShopMainTutorialParts parts) { parts_ = parts; }
  // It only points at a button and waits: an ad break may come over it.
  bool HoldsBackAdBreaks() const override { return false; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnCoinsPanelShown();
  void OnMaskScaledIn();

  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<ShopSaver> saver_;
  ShopMainTutorialParts parts_;
  engine::Tween running_;
};

// After a claimed gift.
class FirstShopMainTutorialWindow final : public ShopMainTutorialView {};
// After a declined gift.
class SecondShopMainTutorialWindow final : public ShopMainTutorialView {};

}  // namespace Game::Shop
