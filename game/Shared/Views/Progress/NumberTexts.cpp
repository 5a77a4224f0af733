/*
 * Animates integers inside text fields. Both components share one counting tween, which writes
 * each step through a member function that records the shown value and then updates the text. Each
 * component kills its previous tween before starting the next, so its own counts do not overlap.
 */
#include "game/Shared/Views/Progress/NumberTexts.h"

#include "engine/tweens/Tweens.h"

namespace Game {
namespace {

// A count that writes each step through `show` while the component lives.
template <class T>
engine::Tween Count(T& owner, int from, int to, float duration, engine::Ease ease, void (T::*show)(int)) {
  auto self = engine::MakeWeak(&owner);
  return engine::Tweens::Value(from, to, duration,
                               [self, show](int value) {
                                 if (self) (self.Get()->*show)(value);
                               })
      .SetTarget(owner)
      .SetEase(ease);
}

}  // namespace

void TextNumberIncreaseAnimation::Configure(engine::Text* text, float duration, engine::Ease ease) {
  text_ = engine::MakeWeak(text);
  duration_ = duration;
  ease_ = ease;
}

engine::Tween TextNumberIncreaseAnimation::UpdateView(int value) {
  tween_.Kill();
  // Restarts from zero: with 12 shown, UpdateView(25) counts 0 to 25, while UpdateViewUpTo(25)
  // counts 12 to 25.
  shown_ = 0;
  return UpdateViewUpTo(value);
}

engine::Tween TextNumberIncreaseAnimation::UpdateViewUpTo(int value) {
  tween_.Kill();
  // Writes the start value now instead of waiting for the tween's first step.
  SetView(shown_);
  tween_ = Count(*this, shown_, value, duration_, ease_, &TextNumberIncreaseAnimation::SetView);
  return tween_;
}

void TextNumberIncreaseAnimation::SetView(int value) {
  shown_ = value;
  if (engine::Text* text = text_.Get()) text->SetText(std::to_string(value));
}

void AnimatedInt::Configure(engine::Text* text, float duration, engine::Ease ease) {
  text_ = engine::MakeWeak(text);
  duration_ = duration;
  ease_ = ease;
}

engine::Tween AnimatedInt::UpdateView(int previousValue, int currentValue, int maxValue) {
  tween_.Kill();
  // Must be set before Show, which passes it to Format.
  max_ = maxValue;
  Show(previousValue);
  tween_ = Count(*this, previousValue, currentValue, duration_, ease_, &AnimatedInt::Show);
  return tween_;
}

void AnimatedInt::SetView(int value, int maxValue) {
  max_ = maxValue;
  Show(value);
}

// Reuses the maximum from the last UpdateView or SetView, or 0 if there was none.
void AnimatedInt::SetCurrentProgressTo(int value) { Show(value); }

void AnimatedInt::Show(int value) {
  shown_ = value;
  if (engine::Text* text = text_.Get()) text->SetText(Format(value, max_));
}

}  // namespace Game
