/*
 * Moves, restyles and scales the image of a spotlight's hole through a weak reference, so calls
 * without an image change nothing. The running shrink is kept in a member, which lets a new shrink
 * or the component's destruction stop it.
 */
#include "game/Shared/Views/InvertedUiMask.h"

#include "engine/objects/Transform.h"
#include "engine/tweens/TransformTweens.h"

namespace Game {

void InvertedUiMask::OnEnable() { SetScale(maxScale); }

void InvertedUiMask::PlaceMask(engine::Vector3 position) {
  if (engine::Image* image = mask.Get()) image->GetTransform().SetPosition(position);
}

void InvertedUiMask::UpdateMask(std::string sprite, engine::Image::Type imageType, float sliceValue) {
  engine::Image* image = mask.Get();
  if (image == nullptr) return;
  image->SetSprite(std::move(sprite));
  image->SetType(imageType);
  image->SetPixelsPerUnitMultiplier(sliceValue);
}

engine::Tween InvertedUiMask::ScaleIn(float scale) {
  // Stopped before the reset, so the old tween cannot overwrite the starting scale.
  TerminateAnimation();
  SetScale(maxScale);
  engine::Image* image = mask.Get();
  if (image == nullptr) return {};
  tween_ = engine::TransformTweens::Scale(image->GetTransform(), scale, scaleInDuration);
  return tween_;
}

void InvertedUiMask::SetScale(float scale) {
  if (engine::Image* image = mask.Get()) image->GetTransform().SetLocalScale({scale, scale, scale});
}

}  // namespace Game
