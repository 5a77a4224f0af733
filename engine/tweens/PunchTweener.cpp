/*
 * Swings a vector around its starting value. ApplyLoop computes the value from the recorded base
 * and the progress, not from the current value, so frame size does not change the path and errors
 * do not add up.
 */
#include "engine/tweens/PunchTweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// The number of swings is truncated: a vibrato of 10 over 0.25 seconds gives 2.
PunchTweener::PunchTweener(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato,
                           float elasticity)
    : TweenCore(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punch),
      swings_(std::max(1, static_cast<int>(static_cast<float>(vibrato) * duration))),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

float PunchTweener::Shape(float p, int swings, float elasticity) {
  // Points 0, +1, -e*(n-1)/n, +(n-2)/n, ..., 0, joined by smooth half-swings of equal length.
  auto point = [&](int i) -> float {
    if (i <= 0 || i > swings) return 0.0f;
    // With 3 swings the points are 0, 1, -2/3 of the elasticity, 1/3 and 0.
    const float amplitude = static_cast<float>(swings - i + 1) / static_cast<float>(swings);
    return i % 2 == 1 ? amplitude : -elasticity * amplitude;
  };
  const float segments = static_cast<float>(swings + 1);
  const float at = std::clamp(p, 0.0f, 1.0f) * segments;
  // At p = 1 the product equals the number of segments; the limit keeps the last segment, with
  // local at 1, so the result is 0.
  const int segment = std::min(static_cast<int>(at), swings);
  const float local = at - static_cast<float>(segment);
  const float smooth = (1 - std::cos(local * std::numbers::pi_v<float>)) / 2;
  return point(segment) + (point(segment + 1) - point(segment)) * smooth;
}

void PunchTweener::ApplyLoop(int loopIndex, double loopTime, bool /*fireCallbacks*/) {
  setter_(base_ + punch_ * Shape(Progress(loopIndex, loopTime), swings_, elasticity_));
}

}  // namespace engine
