#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/Vector.h"

namespace Corvath::Tools {

struct VectorTools {
  // From `a` to `b` along a cosine curve: slow at both ends. `t` is clamped to [0, 1].
  template <class TVector>
  static TVector CosineInterpolate(TVector a, TVector b, float t) {
    const float s = (1 - std::cos(std::clamp(t, 0.0f, 1.0f) * std::numbers::pi_v<float>)) / 2;
    return a * (1 - s) + b * s;
  }

  // A point of the plane as a position on the ground: its y becomes the depth.
  static engine::Vector3 ToXZVector3(engine::Vector2 v) { return {v.x, 0, v.y}; }
};

}  // namespace Corvath::Tools
