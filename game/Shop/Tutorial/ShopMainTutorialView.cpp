/*
 * Plays the tutorial as a chain in which the end of one tween starts the next step: the counter
 * fades in, the mask scales in, then text and hand appear. A missing counter or mask is skipped
 * and the next step runs at once, so the chain still reaches its end.
 */
#include "game/Shop/Tutorial/ShopMainTutorialView.h"

#include "engine/tweens/UiTweens.h"
#include "game/Shop/Logic/ShopSignals.h"

namespace Game::Shop {

void ShopMainTutorialView::Start() {
  signals_->Fire<ShopTutorial>();
  SetShown(parts_.clickingHand, false);
  if (parts_.tutorialText != nullptr) parts_.tutorialText->SetAlpha(0);
  if (parts_.coinsPanel != nullptr) {
    parts_.coinsPanel->SetAlpha(0);
    // Off until OnMaskScaledIn, so the counter takes no tap before the hole has closed on it.
    parts_.coinsPanel->SetInteractable(false);
    running_ = engine::UiTweens::Fade(*parts_.coinsPanel, 1, parts_.coinsPanelFadeInDuration)
                   .OnComplete([self = engine::MakeWeak(this)] {
                     if (self) self->OnCoinsPanelShown();
                   });
  } else {
    OnCoinsPanelShown();
  }
  // Passed at once: a game closed while the window shows does not show it again.
  saver_->SetMainTutorialPassed();
  // Switched on directly, whatever the button itself would work out from the shop's items.
  if (parts_.openShopButton != nullptr) parts_.openShopButton->UpdateInteractivity(true);
}

void ShopMainTutorialView::OnCoinsPanelShown() {
  if (parts_.mask == nullptr) {
    OnMaskScaledIn();
    return;
  }
  // The hole sits on the counter wherever the screen's shape puts it.
  if (parts_.coinsPanel != nullptr) parts_.mask->PlaceMask(parts_.coinsPanel->GetTransform().Position());
  running_ = parts_.mask->ScaleIn(parts_.settingsMaskScale).OnComplete([self = engine::MakeWeak(this)] {
    if (self) self->OnMaskScaledIn();
  });
}

void ShopMainTutorialView::OnMaskScaledIn() {
  if (parts_.coinsPanel != nullptr) parts_.coinsPanel->SetInteractable(true);
  if (parts_.tutorialText != nullptr) {
    running_ = engine::UiTweens::Fade(*parts_.tutorialText, 1, parts_.tutorialTextFadeInDuration);
  }
  SetShown(parts_.clickingHand, true);
  if (parts_.clickingHandAnimation != nullptr && parts_.coinsPanel != nullptr) {
    parts_.clickingHandAnimation->PlayTapOnTargetAnimation(parts_.coinsPanel->GetTransform().Position());
  }
}

// Holding one tween is enough, because each starts after the one before has completed.
void ShopMainTutorialView::OnDestroy() { running_.Kill(); }

}  // namespace Game::Shop
