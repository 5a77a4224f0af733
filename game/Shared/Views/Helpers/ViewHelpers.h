#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Lifetime.h"
#include "engine/di/Injection.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "game/Shared/Views/Reminders/UIAnimationComponent.h"

namespace Game {

// The lit hole of a tutorial's spotlight: an image under an inverted mask (the screen around it stays
// dimmed). It starts large and shrinks onto its target.
class InvertedUiMask final : public engine::Component {
 public:
  void SetMask(engine::Image* mask) { mask_ = engine::MakeWeak(mask); }
  void SetScaling(float scaleInDuration, float maxScale) {
    scaleInDuration_ = scaleInDuration;
    maxScale_ = maxScale;
  }
  void PlaceMask(engine::Vector3 worldPosition);
  void UpdateMask(std::string sprite, engine::Image::Type type, float sliceValue);
  // Stops the running shrink, puts the hole at its largest and shrinks it to `scale`.
  engine::Tween ScaleIn(float scale);
  void TerminateAnimation() { running_.Kill(); }

 protected:
  void OnEnable() override;
  void OnDestroy() override { TerminateAnimation(); }

 private:
  engine::WeakRef<engine::Image> mask_;
  float scaleInDuration_ = 0.5f;
  float maxScale_ = 3;
  engine::Tween running_;
};

// A colour pulse of a graphic: to the second colour and back, then a pause, for ever.
class GraphicColorChanging final : public UIAnimationComponent {
 public:
  void SetSecondColor(engine::Color color) { secondColor_ = color; }
  void SetTiming(float duration, engine::Ease ease, float delay);
  engine::Sequence StartAnimation() override;
  // Stops at once with the graphic's own colour back.
  void StopAnimation() override;

 protected:
  void Awake() override;
  void OnDestroy() override { sequence_.Kill(); }

 private:
  engine::WeakRef<engine::Graphic> graphic_;
  engine::Color initialColor_;
  engine::Color secondColor_ = engine::Color::White();
  float duration_ = 0.5f;
  engine::Ease ease_ = engine::Ease::InOutSine;
  float delay_ = 0;
  engine::Sequence sequence_;
};

// "Settings/Shared/UIAnimationSettings": the bump of the shared scale animation.
struct UIAnimationSettings {
  float BumpScaleCoefficient = 1.2f;
  float BumpScaleDuration = 0.15f;
  engine::Ease BumpScaleEase = engine::Ease::OutQuad;
};
void from_json(const nlohmann::json& json, UIAnimationSettings& value);

// The shared bump of a widget: up by the coefficient and back to scale 1.
class UIAnimation {
 public:
  using Inject = engine::Constructor<std::shared_ptr<UIAnimationSettings>>;
  explicit UIAnimation(std::shared_ptr<UIAnimationSettings> settings) : settings_(std::move(settings)) {}

  engine::Tween ScaleUp(engine::Transform& target) const;
  engine::Tween ScaleDown(engine::Transform& target) const;
  engine::Sequence BumpScale(engine::Transform& target) const;

 private:
  std::shared_ptr<UIAnimationSettings> settings_;
};

}  // namespace Game
