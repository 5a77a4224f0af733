/*
 * Keeps the real value apart from the shown one: Add changes the first at once and a tween brings
 * the second after it.
 */
#include "framework/Shared/Ui/Components/AnimatedValue.h"

#include <algorithm>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/tweens/Tweens.h"

namespace Corvath::Ui {

void AnimatedValue::SetSpeed(float seconds) { speed_ = std::clamp(seconds, 0.1f, 5.0f); }

void AnimatedValue::Add(int delta) {
  amount_ += delta;
  // Runs after `amount_` has changed: with a count to 10 under way, Add(5) makes the label jump to
  // 15.
  count_.Complete();
  count_ = engine::Tweens::Value(static_cast<float>(curValue_), static_cast<float>(amount_), speed_,
                                 [this](float value) { Show(static_cast<int>(value)); })
               .SetEase(engine::Ease::OutCubic)
               .SetTarget(*this)
               .OnComplete([this] {
                 // Sets the exact integer, as the float steps are truncated and lose precision for
                 // large values.
                 Show(amount_);
                 animationComplete_.Invoke();
               });
}

void AnimatedValue::Show(int value) {
  curValue_ = value;
  if (text_ != nullptr) text_->SetText(std::to_string(value));
}

}  // namespace Corvath::Ui
