/*
 * Runs three tween effects: a mask that shrinks onto its target, a graphic that pulses between two
 * colours, and a widget bump set by shared settings. The mask and the pulse keep the handle of
 * what they started and kill it before starting again, so a new call replaces the old animation.
 * Both hold their targets weakly and return an empty handle when there is none. The bump stores no
 * handle and leaves the sequence to its caller.
 */
#include "game/Shared/Views/Helpers/ViewHelpers.h"

#include <stdexcept>

#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"

namespace Game {

void InvertedUiMask::OnEnable() {
  if (mask_) mask_->GetTransform().SetLocalScale({maxScale_, maxScale_, maxScale_});
}

void InvertedUiMask::PlaceMask(engine::Vector3 worldPosition) {
  if (mask_) mask_->GetTransform().SetPosition(worldPosition);
}

void InvertedUiMask::UpdateMask(std::string sprite, engine::Image::Type type, float sliceValue) {
  engine::Image* mask = mask_.Get();
  if (mask == nullptr) return;
  mask->SetSprite(std::move(sprite));
  mask->SetType(type);
  mask->SetPixelsPerUnitMultiplier(sliceValue);
}

engine::Tween InvertedUiMask::ScaleIn(float scale) {
  running_.Kill();
  engine::Image* mask = mask_.Get();
  if (mask == nullptr) return {};
  // Each shrink begins at the largest scale, wherever the last one stopped: by default ScaleIn(1)
  // goes from 3 to 1 in 0.5 seconds.
  mask->GetTransform().SetLocalScale({maxScale_, maxScale_, maxScale_});
  running_ = engine::TransformTweens::Scale(mask->GetTransform(), scale, scaleInDuration_);
  return running_;
}

void GraphicColorChanging::Awake() {
  graphic_ = engine::MakeWeak(GetGameObject().GetComponent<engine::Graphic>());
  // Read once, before a pulse can tint the graphic; later pulses and StopAnimation return to this
  // colour.
  if (graphic_) initialColor_ = graphic_->GetColor();
}

void GraphicColorChanging::SetTiming(float duration, engine::Ease ease, float delay) {
  duration_ = duration;
  ease_ = ease;
  delay_ = delay;
}

engine::Sequence GraphicColorChanging::StartAnimation() {
  sequence_.Kill();
  engine::Graphic* graphic = graphic_.Get();
  if (graphic == nullptr) return {};
  // One round lasts twice duration_ plus delay_: 0.5 + 0.5 + 0 = 1 second by default.
  sequence_ = engine::Tweens::NewSequence()
                  .Append(engine::UiTweens::ColorTo(*graphic, secondColor_, duration_).SetEase(ease_))
                  .Append(engine::UiTweens::ColorTo(*graphic, initialColor_, duration_).SetEase(ease_))
                  .AppendInterval(delay_)
                  .SetLoops(-1)
                  .SetTarget(*this);
  return sequence_;
}

void GraphicColorChanging::StopAnimation() {
  // Killed first, so the pulse cannot write over the restored colour.
  sequence_.Kill();
  if (graphic_) graphic_->SetColor(initialColor_);
}

// An absent key keeps the value already in the struct; an unknown ease name throws.
void from_json(const nlohmann::json& json, UIAnimationSettings& value) {
  value.BumpScaleCoefficient = json.value("BumpScaleCoefficient", value.BumpScaleCoefficient);
  value.BumpScaleDuration = json.value("BumpScaleDuration", value.BumpScaleDuration);
  if (json.contains("BumpScaleEase")) {
    const auto ease = engine::ParseEase(json["BumpScaleEase"].get<std::string>());
    if (!ease) throw std::invalid_argument("UIAnimationSettings: unknown ease " + json["BumpScaleEase"].dump());
    value.BumpScaleEase = *ease;
  }
}

// Relative to the present scale: 1 becomes 1.2 by default, while ScaleDown always aims at 1.
engine::Tween UIAnimation::ScaleUp(engine::Transform& target) const {
  return engine::TransformTweens::Scale(target, target.LocalScale() * settings_->BumpScaleCoefficient,
                                        settings_->BumpScaleDuration)
      .SetEase(settings_->BumpScaleEase);
}

engine::Tween UIAnimation::ScaleDown(engine::Transform& target) const {
  return engine::TransformTweens::Scale(target, 1, settings_->BumpScaleDuration).SetEase(settings_->BumpScaleEase);
}

// The way down starts from where the way up ended: it is built when the way up is over.
engine::Sequence UIAnimation::BumpScale(engine::Transform& target) const {
  engine::Sequence bump = engine::Tweens::NewSequence().Append(ScaleUp(target));
  // The copy of this object keeps the settings alive until the callback runs, and the weak
  // reference covers a target destroyed meanwhile.
  bump.AppendCallback([self = *this, weak = engine::MakeWeak(&target)] {
    if (weak) self.ScaleDown(*weak.Get());
  });
  return bump;
}

}  // namespace Game
