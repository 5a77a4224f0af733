/*
 * Fits a bottle's outline and its second layer to the capacity and skin, fades that layer with the
 * fill, and runs the bounce of a completed bottle. For the bounce, frame and cap are hung under
 * one animation object that is kept for reuse. Its finish event hands the frame back to its own
 * parent and runs the caller's callback; when no such object can be made, the callback runs at
 * once.
 */
#include "game/SortGame/Views/BottleFrame.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/tweens/SpriteTweens.h"
#include "game/SortGame/Views/SortCube.h"

namespace Game {

void BottleFrame::SetParts(Parts parts) {
  frame_ = engine::MakeWeak(parts.frame);
  additional_ = engine::MakeWeak(parts.additional);
  positionBasedOnCubesCount_ = std::move(parts.positions);
  sizeBasedOnCubesCount_ = std::move(parts.sizes);
  maxFade_ = parts.maxFade;
  minFade_ = parts.minFade;
  fadeDuration_ = parts.fadeDuration;
  bottleFrameAnimationTemplate_ = std::move(parts.bottleFrameAnimationTemplate);
  bottleFrameAnimationScaleInId_ = std::move(parts.bottleFrameAnimationScaleInId);
}

void BottleFrame::Rescale(int cubesCount) {
  // The art is taken before the size lookup, which ends the method early for a capacity without a
  // size.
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
  // With fades from 0.2 to 0.8, a fill of 0.5 gives an alpha of 0.5, and a fill of 1.5 is clamped
  // and gives 0.8.
  const float alpha = minFade_ + std::clamp(bottleFillRate, 0.0f, 1.0f) * (maxFade_ - minFade_);
  fade_ = engine::SpriteTweens::Fade(*sprite, alpha, fadeDuration_);
}

engine::Bounds BottleFrame::FrameBounds() const {
  const engine::SpriteRenderer* frame = frame_.Get();
  // Without a sprite the bounds are centred on the frame's own position, so callers still get a
  // point to place things by.
  return frame ? frame->GetBounds() : engine::Bounds(GetTransform().Position(), {});
}

}  // namespace Game

namespace Game {

BottleCompletedCubesAnimation* BottleFrame::MakeCompletedCubesAnimation(engine::Transform* parent) {
  if (BottleCompletedCubesAnimation* made = completedCubesAnimation_.Get()) return made;
  if (templates_ == nullptr || bottleFrameAnimationTemplate_.empty()) return nullptr;
  engine::GameObject& object = templates_->Instantiate(bottleFrameAnimationTemplate_);
  object.GetTransform().SetParent(parent, false);
  // The new object takes the frame's place among its siblings.
  object.GetTransform().SetSiblingIndex(GetTransform().GetSiblingIndex());
  completedCubesAnimation_ = engine::MakeWeak(object.GetComponent<BottleCompletedCubesAnimation>());
  // An object without the component is destroyed again and null is returned, so the next
  // completion tries afresh.
  if (!completedCubesAnimation_) engine::Destroy(object);
  return completedCubesAnimation_.Get();
}

void BottleFrame::PlayBottleFrameSealingAnimation(engine::Transform* capTransform, std::vector<SortCube*> sortCubes,
                                                  std::function<void()> callback) {
  engine::Transform* parent = GetTransform().Parent();
  // A show cut short by an undo left the frame under the animation object: its parent is the bottle's.
  if (const BottleCompletedCubesAnimation* made = completedCubesAnimation_.Get();
      made != nullptr && parent == &made->GetTransform()) {
    parent = made->GetTransform().Parent();
  }
  BottleCompletedCubesAnimation* animation = MakeCompletedCubesAnimation(parent);
  if (animation == nullptr) {
    if (callback) callback();
    return;
  }
  const engine::Bounds frame = FrameBounds();
  engine::Transform& root = animation->GetTransform();
  // The root marks the bottom edge from which the bounce scales: a frame centre z of 2 and a z
  // extent of 1.5 put it at z 0.5.
  root.SetPosition(frame.center - engine::Vector3{0, 0, frame.extents.z});
  if (capTransform != nullptr) capTransform->SetParent(&root, true);
  GetTransform().SetParent(&root, true);
  // Init clears the finish listeners, so the one below must be added after it; the animation
  // starts last, when cubes and listener are in place.
  animation->Init(animations_, std::move(sortCubes));
  animation->OnFinished().AddListener([self = engine::MakeWeak(this), parent = engine::MakeWeak(parent),
                                       callback = std::move(callback)] {
    // The weak references let the callback run even when the frame or its parent has gone
    // meanwhile.
    if (self && parent) self->GetTransform().SetParent(parent.Get(), true);
    if (callback) callback();
  });
  animation->PlayFrameAnimation(bottleFrameAnimationScaleInId_);
}

}  // namespace Game
