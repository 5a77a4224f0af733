#pragma once

#include "engine/objects/Transform.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"
#include "game/Shared/Views/Reminders/UIAnimationComponent.h"

namespace Game {

// A looping "look at me" bump of its own transform: up by the coefficient, back to scale 1, a pause.
class BumpAnimation final : public UIAnimationComponent {
 public:
  struct Timing {
    float scaleCoefficient = 1.1f;
    float duration = 0.2f;
    engine::Ease ease = engine::Ease::OutQuad;
    float delay = 0.5f;
  };
  void SetTiming(Timing timing) { timing_ = timing; }

  // The bump grows from the scale the transform has now, so a restart mid-bump starts from there.
  engine::Sequence StartAnimation() override;
  // One bump without the pause or the loop.
  engine::Sequence AnimateOnce();
  // Kills the running bump without completing it and shrinks back to scale 1.
  void StopAnimation() override;
  // Holds the running bump where it is, and lets it go on.
  void Pause() const { scale_.Pause(); }
  void Play() const { scale_.Play(); }
  bool IsPlaying() const { return scale_.IsPlaying(); }

 protected:
  void OnDestroy() override;

 private:
  engine::Sequence NewBump();
  engine::Tween ScaleDown();

  Timing timing_;
  engine::Sequence scale_;
  engine::Tween down_;
};

}  // namespace Game
