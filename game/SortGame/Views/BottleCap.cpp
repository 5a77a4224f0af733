/*
 * Grows a cap over a bottle's frame, lowers it onto the frame and announces when it has landed.
 * UpdateView chooses the skin's placement and stores it, and the scale and sealed position are
 * worked out from that whenever they are needed. Seal does not zero the scale itself, so a reset
 * comes before each new show; the reset also drops subscribers, so they are added after it.
 */
#include "game/SortGame/Views/BottleCap.h"

#include <algorithm>
#include <cctype>

#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"

namespace Game {
namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

}  // namespace

void BottleCap::SetParts(engine::SpriteRenderer* cap, engine::Transform* target, Motion motion) {
  sprite_ = engine::MakeWeak(cap);
  target_ = engine::MakeWeak(target);
  motion_ = motion;
}

engine::Transform* BottleCap::Target() const { return target_.Get(); }

void BottleCap::ResetBottleCap() {
  bottleSealed_.RemoveAllListeners();
  sealing_.Kill();
  // Cleared before UpdateView below, which would otherwise give a sealed cap its full scale again
  // and undo the zero scale.
  isInSealedPosition_ = false;
  if (engine::Transform* target = Target()) {
    engine::Tweens::KillByTarget(*target);
    target->SetLocalScale(engine::Vector3::Zero());
  }
  UpdateView(kDefaultSkinId, kDefaultSkinId);
}

void BottleCap::UpdateView(const std::string& currentBottleFrameSkinId, const std::string& currentBottleCapId) {
  // Dropped first, so an unknown cap id or a bottle skin without an entry falls back to scale one
  // and no offset; an unknown cap id also leaves the sprite as it was.
  bottleSkinsSettings_.reset();
  const Settings::BottleCap* entry = caps_ ? caps_->GetById(currentBottleCapId) : nullptr;
  if (entry != nullptr) {
    if (engine::SpriteRenderer* sprite = sprite_.Get()) sprite->SetSprite(entry->cap);
    for (const auto& placement : entry->bottleCapsWithBottleSkinsSettingsList) {
      if (SameIgnoringCase(placement.bottleSkinId, currentBottleFrameSkinId)) {
        bottleSkinsSettings_ = placement;
        break;
      }
    }
  }
  engine::Transform* target = Target();
  if (isInSealedPosition_ && target != nullptr) {
    target->SetPosition(SealedPlace(sealedOn_));
    target->SetLocalScale(CapScale());
  }
}

void BottleCap::Seal(const engine::Bounds& frame) {
  engine::Transform* target = Target();
  if (target == nullptr) return;
  sealedOn_ = frame;
  const engine::Vector3 top = frame.center + engine::Vector3{0, 0, frame.extents.z};
  // With a frame centre z of 2, a z extent of 1.5 and the default offset of 0.3, growth starts at
  // z 3.8; a skin offset of zero then lands the cap at 3.5.
  target->SetPosition(top + engine::Vector3{0, 0, motion_.offsetFromBottleTop});
  sealing_.Kill();
  sealing_ = engine::Tweens::NewSequence()
                 .Append(engine::TransformTweens::Scale(*target, CapScale(), motion_.scaleDuration)
                             .SetEase(motion_.scaleEase))
                 .Append(engine::TransformTweens::Move(*target, SealedPlace(frame), motion_.movementDuration)
                             .SetEase(motion_.movementEase))
                 .AppendCallback([this] {
                   isInSealedPosition_ = true;
                   if (engine::Transform* cap = Target()) {
                     // Placed again because UpdateView may have changed the skin while the tweens
                     // ran toward the old values, and it moves only a cap already sealed.
                     cap->SetPosition(SealedPlace(sealedOn_));
                     cap->SetLocalScale(CapScale());
                   }
                   bottleSealed_.Invoke();
                 })
                 .SetTarget(*this);
}

engine::Vector3 BottleCap::CapScale() const {
  return bottleSkinsSettings_ ? bottleSkinsSettings_->capScale : engine::Vector3::One();
}

engine::Vector3 BottleCap::SealedPlace(const engine::Bounds& frame) const {
  const engine::Vector3 offset = bottleSkinsSettings_ ? bottleSkinsSettings_->capSealedPositionOffset : engine::Vector3{};
  return frame.center + engine::Vector3{offset.x, offset.y, frame.extents.z + offset.z};
}

}  // namespace Game
