#include "framework/Game/Flow/Fader.h"

#include <algorithm>

#include "engine/loop/Time.h"

namespace Game::Flow {
namespace {

float QuadOut(float t) { return t * (2 - t); }
float QuadIn(float t) { return t * t; }

}  // namespace

void Fader::FadeIn(std::function<void()> onEnd) {
  StartRoutine(Animate(engine::Vector2::Zero(), fadeInTime_, &QuadOut, std::move(onEnd)));
}

void Fader::FadeOut(std::function<void()> onEnd) {
  StartRoutine(Animate(OpenSize, fadeOutTime_, &QuadIn, std::move(onEnd)));
}

engine::Routine Fader::Animate(engine::Vector2 to, float seconds, float (*ease)(float), std::function<void()> onEnd) {
  const engine::Vector2 from = maskSize_;
  for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::DeltaTime()) {
    maskSize_ = engine::Vector2::Lerp(from, to, ease(std::clamp(elapsed / seconds, 0.0f, 1.0f)));
    co_yield engine::WaitForNextFrame{};
  }
  maskSize_ = to;
  if (onEnd) onEnd();
}

}  // namespace Game::Flow
