#include "game/SortGame/Views/BottleFrame.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/tweens/SpriteTweens.h"

namespace Game {

void BottleFrame::SetParts(Parts parts) {
  frame_ = parts.frame ? engine::MakeWeak(parts.frame) : engine::WeakRef<engine::SpriteRenderer>{};
  additional_ = parts.additional ? engine::MakeWeak(parts.additional) : engine::WeakRef<engine::SpriteRenderer>{};
  positionBasedOnCubesCount_ = std::move(parts.positions);
  sizeBasedOnCubesCount_ = std::move(parts.sizes);
  maxFade_ = parts.maxFade;
  minFade_ = parts.minFade;
  fadeDuration_ = parts.fadeDuration;
}

void BottleFrame::Rescale(int cubesCount) {
  if (const auto position = positionBasedOnCubesCount_.For(cubesCount)) GetTransform().SetLocalPosition(*position);
  const auto size = sizeBasedOnCubesCount_.For(cubesCount);
  if (!size) return;
  for (engine::SpriteRenderer* sprite : {frame_.Get(), additional_.Get()}) {
    if (sprite != nullptr) sprite->SetSize({size->x, size->y});
  }
}

void BottleFrame::UpdateAdditionalSpriteView(float bottleFillRate) {
  fade_.Kill();
  engine::SpriteRenderer* sprite = additional_.Get();
  if (sprite == nullptr || sprite->Sprite().empty()) return;
  const float alpha = minFade_ + std::clamp(bottleFillRate, 0.0f, 1.0f) * (maxFade_ - minFade_);
  fade_ = engine::SpriteTweens::Fade(*sprite, alpha, fadeDuration_);
}

engine::Bounds BottleFrame::FrameBounds() const {
  const engine::SpriteRenderer* frame = frame_.Get();
  return frame ? frame->GetBounds() : engine::Bounds(GetTransform().Position(), {});
}

}  // namespace Game
