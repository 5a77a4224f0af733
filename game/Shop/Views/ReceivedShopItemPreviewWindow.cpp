/*
 * Shows a received item's preview, then closes itself after a set time. Start plays the opening
 * animation, and OnOpened runs at its end to start the heart bursts, the icon animation and the
 * timer for Close. From then on Update looks each frame for newly spawned hearts and sets them
 * turning.
 */
#include "game/Shop/Views/ReceivedShopItemPreviewWindow.h"

#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"

namespace Game::Shop {

void ReceivedShopItemPreviewWindow::UpdatePreview(ShopGroup shopGroup, std::string_view itemId) {
  previews_->Create(shopGroup, itemId, parts_.itemContainer != nullptr ? parts_.itemContainer : &GetTransform());
}

void ReceivedShopItemPreviewWindow::Start() {
  engine::Tween opening = parts_.openingAnimation != nullptr ? parts_.openingAnimation->Play() : engine::Tween{};
  // With no animation, or one that is not running, there is no completion to wait for, so the
  // window counts as opened now.
  if (!opening.IsActive()) {
    OnOpened();
    return;
  }
  opening.OnComplete([self = engine::MakeWeak(this)] {
    if (self) self->OnOpened();
  });
}

void ReceivedShopItemPreviewWindow::OnOpened() {
  for (HeartsAnimation* hearts : parts_.heartsAnimations) {
    bursts_.push_back({engine::MakeWeak(hearts), &hearts->PlayHeartsAnimationAndGetItems()});
  }
  if (parts_.iconAnimation != nullptr) parts_.iconAnimation->Restart(parts_.iconAnimation->Id());
  delayedClose_ = engine::Tweens::DelayedCall(
      parts_.showTime,
      [self = engine::MakeWeak(this)] {
        if (self) self->Close();
      },
      true);
}

void ReceivedShopItemPreviewWindow::Update() { TurnNewHearts(); }

// A burst spawns its hearts after its own delay: each heart starts turning in the frame it is first seen.
void ReceivedShopItemPreviewWindow::TurnNewHearts() {
  for (HeartsBurst& burst : bursts_) {
    // `hearts` points at a list obtained from the animation, so the animation is checked before
    // the list is read.
    if (!burst.animation) continue;
    // `turning` carries over between frames: with 3 hearts handled and 5 listed, only indices 3
    // and 4 are visited.
    for (; burst.turning < burst.hearts->size(); ++burst.turning) {
      engine::GameObject* heart = (*burst.hearts)[burst.turning].Get();
      if (heart == nullptr) continue;
      turns_.push_back(engine::TransformTweens::LocalRotate(heart->GetTransform(), {0, 0, 359}, parts_.rotationDuration,
                                                            engine::RotateMode::FastBeyond360)
                           .SetEase(engine::Ease::Linear)
                           .SetLoops(-1));
    }
  }
}

void ReceivedShopItemPreviewWindow::OnDestroy() {
  delayedClose_.Kill();
  // The turns loop without end, so they stop only when killed.
  for (const engine::Tween& turn : turns_) turn.Kill();
}

}  // namespace Game::Shop
