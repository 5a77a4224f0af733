#pragma once

#include <functional>

#include "engine/math/Vector.h"
#include "framework/Scripts/Context/InjectableView.h"

namespace Game::Flow {

// The flow's screen fader: animates the size of its mask. It binds itself in the application container when
// it wakes and its object survives scene loads. A new animation does not stop one still running.
class Fader final : public Corvath::Core::InjectableView<Fader> {
 public:
  static constexpr engine::Vector2 OpenSize{42000, 42000};

  Fader(engine::Vector2 maskSize, float fadeInTime, float fadeOutTime)
      : maskSize_(maskSize), fadeInTime_(fadeInTime), fadeOutTime_(fadeOutTime) {}

  engine::Vector2 MaskSize() const { return maskSize_; }

  // Shrinks the mask to nothing (quadratic ease-out), then calls onEnd when given.
  void FadeIn(std::function<void()> onEnd = {});
  // Grows the mask to OpenSize (quadratic ease-in), then calls onEnd when given.
  void FadeOut(std::function<void()> onEnd = {});

 private:
  engine::Routine Animate(engine::Vector2 to, float seconds, float (*ease)(float), std::function<void()> onEnd);

  engine::Vector2 maskSize_;
  float fadeInTime_;
  float fadeOutTime_;
};

}  // namespace Game::Flow
