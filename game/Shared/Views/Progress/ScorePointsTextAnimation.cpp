/*
 * Plays the label's rise and fade. Configure takes the text and the motion and hides the label;
 * StartAnimation shows it, moves it and fades it, and its last step is the reset that hides it
 * again.
 */
#include "game/Shared/Views/Progress/ScorePointsTextAnimation.h"

#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"

namespace Game {

void ScorePointsTextAnimation::Configure(engine::Text* text, Motion motion) {
  text_ = engine::MakeWeak(text);
  motion_ = motion;
  ResetText();
}

void ScorePointsTextAnimation::ResetText() {
  engine::Text* text = text_.Get();
  if (text == nullptr) return;
  text->GetTransform().SetLocalPosition(engine::Vector3::Zero());
  text->SetColor(text->GetColor().WithAlpha(0));
}

engine::Sequence ScorePointsTextAnimation::StartAnimation() {
  ResetText();
  sequence_.Kill();
  engine::Text* text = text_.Get();
  engine::Sequence sequence = engine::Tweens::NewSequence();
  if (text == nullptr) return sequence;
  engine::Transform& transform = text->GetTransform();
  text->SetColor(text->GetColor().WithAlpha(1));
  // The lift and the drift are in world space, so the parent's rotation does not turn them: with
  // the default motion, a label at (2, 0, 3) goes from (2, 5, 3) to (2, 5, 4.5).
  const engine::Vector3 lifted = transform.Position() + engine::Vector3{0, kLift, 0};
  transform.SetPosition(lifted);
  sequence.Append(engine::TransformTweens::Move(transform, lifted + engine::Vector3{0, 0, motion_.zMovement},
                                                motion_.moveDuration)
                      .SetEase(motion_.moveEase))
      .Join(engine::UiTweens::Fade(*text, 0, motion_.fadeDuration).SetEase(motion_.fadeEase))
      .AppendCallback([self = engine::MakeWeak(this)] {
        // Runs after the longer of the move and the fade.
        if (self) self->ResetText();
      })
      .SetTarget(*this);
  sequence_ = sequence;
  return sequence;
}

}  // namespace Game
