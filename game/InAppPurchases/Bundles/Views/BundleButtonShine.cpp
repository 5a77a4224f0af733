/*
 * Plays a one-time shine as a single tween sequence, built in Start and killed with the component.
 */
#include "game/InAppPurchases/Bundles/Views/BundleButtonShine.h"

#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"

namespace Game::InAppPurchases {

void BundleButtonShine::Start() {
  if (target_ == nullptr) return;
  engine::Image& image = *target_;
  sequence_ = engine::Tweens::NewSequence().SetTarget(*this);
  sequence_.Append(engine::UiTweens::Fade(image, 1, timing_.fadeDuration).SetEase(timing_.fadeInEase));
  for (std::size_t k = 0; k < timing_.alphaVal.size(); ++k) {
    // The pause grows by one delay a step: with the default 0.1 and three alpha values the pauses
    // are 0.1, 0.2 and 0.3.
    sequence_.AppendInterval(timing_.delayBetweenSteps * static_cast<float>(k + 1))
        .Append(engine::UiTweens::Fade(image, timing_.alphaVal[k], timing_.stepFadeDuration));
  }
  sequence_.Append(engine::UiTweens::Fade(image, 0, timing_.fadeDuration).SetEase(timing_.fadeOutEase));
}

void BundleButtonShine::OnDestroy() { sequence_.Kill(); }

}  // namespace Game::InAppPurchases
