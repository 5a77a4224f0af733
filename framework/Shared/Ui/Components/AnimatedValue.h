#pragma once

#include "engine/tweens/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace Corvath::Ui {

// A number label that counts towards its value over `speed` seconds (cubic ease-out). A new change
// completes the running count at once, which then already shows the new target.
class AnimatedValue final : public engine::Component {
 public:
  int Value() const { return amount_; }
  void SetValue(int value) { Add(value - amount_); }
  void Add(int delta);

  int Shown() const { return curValue_; }
  float TimeToAnimate() const { return speed_; }
  void SetSpeed(float seconds);
  engine::UiEvent<>& AnimationComplete() { return animationComplete_; }

 protected:
  void Awake() override { text_ = GetComponent<engine::Text>(); }

 private:
  void Show(int value);

  int amount_ = 0;
  int curValue_ = 0;
  float speed_ = 1;
  engine::Text* text_ = nullptr;
  engine::Tween count_;
  engine::UiEvent<> animationComplete_;
};

}  // namespace Corvath::Ui
