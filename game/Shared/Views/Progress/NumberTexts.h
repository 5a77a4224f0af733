#pragma once

#include <string>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Text.h"

namespace Game {

// A number that counts up in its text ("{0}").
class TextNumberIncreaseAnimation final : public engine::Component {
 public:
  void Configure(engine::Text* text, float duration, engine::Ease ease);
  engine::Text* GetText() const { return text_.Get(); }
  int Shown() const { return shown_; }

  // Counts from 0 to the value.
  engine::Tween UpdateView(int value);
  // Counts from the shown value to the value.
  engine::Tween UpdateViewUpTo(int value);
  void SetView(int value);

 protected:
  void OnDestroy() override { tween_.Kill(); }

 private:
  engine::WeakRef<engine::Text> text_;
  float duration_ = 0.5f;
  engine::Ease ease_ = engine::Ease::OutQuad;
  int shown_ = 0;
  engine::Tween tween_;
};

// A number counted in its text, with a maximum.
class AnimatedInt : public engine::Component {
 public:
  void Configure(engine::Text* text, float duration, engine::Ease ease);

  // Counts from the previous to the current value; the maximum is kept.
  virtual engine::Tween UpdateView(int previousValue, int currentValue, int maxValue);
  void SetView(int value, int maxValue);
  void SetCurrentProgressTo(int value);

 protected:
  virtual std::string Format(int value, int maxValue) const = 0;
  void OnDestroy() override { tween_.Kill(); }

 private:
  void Show(int value);

  engine::WeakRef<engine::Text> text_;
  float duration_ = 0.5f;
  engine::Ease ease_ = engine::Ease::OutQuad;
  int shown_ = 0;
  int max_ = 0;
  engine::Tween tween_;
};

// "{0}/{1}".
class AnimatedIntProgress final : public AnimatedInt {
 protected:
  std::string Format(int value, int maxValue) const override {
    return std::to_string(value) + "/" + std::to_string(maxValue);
  }
};

// "{0}".
class AnimatedIntValue final : public AnimatedInt {
 protected:
  std::string Format(int value, int) const override { return std::to_string(value); }
};

}  // namespace Game
