/*
 * Loops an image's alpha between its value at the start and a target, through a sequence that a
 * restart or a stop kills first; without an image no sequence is made and an empty one is
 * returned.
 */
#include "game/Shared/Views/Reminders/FadeAnimation.h"

#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"

namespace Game {

engine::Sequence FadeAnimation::StartAnimation() {
  sequence_.Kill();
  engine::Image* image = image_.Get();
  if (image == nullptr) return {};
  initialAlpha_ = image->GetColor().a;
  sequence_ = engine::Tweens::NewSequence()
                  .Append(engine::UiTweens::Fade(*image, timing_.fade, timing_.duration).SetEase(timing_.ease))
                  .Append(engine::UiTweens::Fade(*image, initialAlpha_, timing_.duration).SetEase(timing_.ease))
                  .AppendInterval(timing_.delay)
                  .SetLoops(-1)
                  .SetTarget(*this);
  return sequence_;
}

void FadeAnimation::StopAnimation() {
  // The kill comes first, or the running fade would overwrite the alpha set below.
  sequence_.Kill();
  if (engine::Image* image = image_.Get()) {
    engine::Color color = image->GetColor();
    color.a = 0;
    image->SetColor(color);
  }
}

}  // namespace Game
