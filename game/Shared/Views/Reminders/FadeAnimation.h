#pragma once

#include "engine/core/Lifetime.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/Image.h"
#include "game/Shared/Views/Reminders/UIAnimationComponent.h"

namespace Game {

// A looping fade of an image: to the target alpha and back to the alpha it had when started, then a pause.
class FadeAnimation final : public UIAnimationComponent {
 public:
  struct Timing {
    // The alpha faded to, 0 to 1.
    float fade = 0;
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::InOutSine;
    float delay = 0;
  };
  void SetTiming(Timing timing) { timing_ = timing; }
  void SetImage(engine::Image* image) { image_ = engine::MakeWeak(image); }

  engine::Sequence StartAnimation() override;
  // Kills the fade and leaves the image fully transparent, whatever its alpha was.
  void StopAnimation() override;

 protected:
  void OnDestroy() override { sequence_.Kill(); }

 private:
  Timing timing_;
  engine::WeakRef<engine::Image> image_;
  float initialAlpha_ = 1;
  engine::Sequence sequence_;
};

}  // namespace Game
