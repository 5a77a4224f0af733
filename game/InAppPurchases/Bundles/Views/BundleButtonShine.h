#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/Image.h"

namespace Game::InAppPurchases {

// The shine over a bundle button: once, when it starts, the image fades in, steps through its alpha values
// (each after a longer pause than the one before) and fades out.
class BundleButtonShine final : public engine::Component {
 public:
  struct Timing {
    float fadeDuration = 0.4f;
    float stepFadeDuration = 0.2f;
    engine::Ease fadeInEase = engine::Ease::OutQuad;
    engine::Ease fadeOutEase = engine::Ease::InQuad;
    std::vector<float> alphaVal;
    float delayBetweenSteps = 0.1f;
  };
  void SetTarget(engine::Image* target) { target_ = target; }
  void SetTiming(Timing timing) { timing_ = std::move(timing); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Image* target_ = nullptr;
  Timing timing_;
  engine::Sequence sequence_;
};

}  // namespace Game::InAppPurchases
