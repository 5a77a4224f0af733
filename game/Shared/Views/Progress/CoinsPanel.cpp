/*
 * Plays a level's earned coins and pays them at the end of the sequence. The score fade and the
 * count start together at time 0; the coin flight and the payment wait in a callback behind them.
 */
#include "game/Shared/Views/Progress/CoinsPanel.h"

#include "engine/objects/GameObject.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"
#include "framework/Shared/Ui/UiTweenExtensions.h"

namespace Game {

engine::Sequence CoinsPanel::UpdateCoins() {
  engine::Sequence sequence = engine::Tweens::NewSequence().AppendInterval(0.15f);
  if (parts_.levelScoreFader != nullptr) {
    parts_.levelScoreFader->SetAlpha(0);
    sequence.Insert(0, engine::UiTweens::Fade(*parts_.levelScoreFader, 1, 0.15f));
  }
  if (parts_.coinsText != nullptr) sequence.Insert(0, parts_.coinsText->UpdateView(LevelReward().Reward()));
  // The panel may be destroyed before the callback runs, which then does nothing.
  auto self = engine::MakeWeak(this);
  sequence.AppendCallback([self] {
    if (!self) return;
    if (self->parts_.coinsMovementAnimation != nullptr) self->parts_.coinsMovementAnimation->MoveToTarget(0);
    self->LevelReward().Apply();
  });
  return sequence.SetTarget(*this);
}

engine::Tween CoinsPanel::HidePanel() {
  // Input stops at once, even with no fader to animate.
  if (auto* group = GetGameObject().GetComponent<engine::CanvasGroup>()) group->SetInteractable(false);
  if (parts_.coinPanelFader == nullptr) return {};
  return Corvath::Ui::UiTweenExtensions::FadeOut(*parts_.coinPanelFader, 0.3f);
}

}  // namespace Game
