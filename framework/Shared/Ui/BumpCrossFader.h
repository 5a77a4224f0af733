#pragma once

#include "engine/math/Vector.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/Shared/Ui/UiFader.h"

namespace Corvath::Ui {

// Opens by growing from `scale` with an overshoot while fading in; closes by shrinking a little while
// fading out.
class BumpCrossFader final : public UiFader {
 public:
  static constexpr float FadeInSeconds = 0.1f;
  static constexpr float FadeOutSeconds = 0.15f;
  static constexpr float ClosedScale = 0.9f;

  void SetScale(float scale) { scale_ = scale; }
  void SetTime(float time) { time_ = time; }

  void FadeIn(std::function<void()> onFinished = {}) override;
  // Reports nothing when the object is already going.
  void FadeOut(std::function<void()> onFinished = {}) override;

 protected:
  void Awake() override;

 private:
  engine::CanvasGroup& Group();
  // Puts the object back at `scale`, fully visible.
  std::function<void()> RestoreTo(engine::Vector3 scale);

  float scale_ = 0.8f;
  float time_ = 0.2f;
  engine::CanvasGroup* cg_ = nullptr;
};

}  // namespace Corvath::Ui
