#include "game/SortGame/Views/BottleFrame.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/tweens/SpriteTweens.h"

namespace Game {

void BottleFrame::SetParts(Parts parts) {
  frame_ = engine::MakeWeak(parts.frame);
  additional_ = engine::MakeWeak(parts.additional);
  positionBasedOnCubesCount_ = std::move(parts.positions);
  sizeBasedOnCubesCount_ = std::move(parts.sizes);
  maxFade_ = parts.maxFade;
  minFade_ = parts.minFade;
  fadeDuration_ = parts.fadeDuration;
}

void BottleFrame::Rescale(int cubesCount) {
  TakeSkinArt(cubesCount);
  if (const auto position = positionBasedOnCubesCount_.For(cubesCount)) GetTransform().SetLocalPosition(*position);
  const auto size = sizeBasedOnCubesCount_.For(cubesCount);
  if (!size) return;
  for (engine::SpriteRenderer* sprite : {frame_.Get(), additional_.Get()}) {
    if (sprite != nullptr) sprite->SetSize({size->x, size->y});
  }
}

void BottleFrame::TakeSkinArt(int cubesCount) {
  const Shop::SortBottleShopItemSettings* skin = skins_ ? skins_->GetCurrentSkin() : nullptr;
  const Shop::BottleSkinResized* art = skin ? skin->GetSkinData().GetSkin(cubesCount) : nullptr;
  if (art == nullptr) return;
  if (engine::SpriteRenderer* frame = frame_.Get()) frame->SetSprite(art->Sprite);
  if (engine::SpriteRenderer* additional = additional_.Get()) additional->SetSprite(art->AdditionalSprite);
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
