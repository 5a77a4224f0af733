/*
 * Number helpers for random spread and for rounding up to a step.
 */
#include "framework/Scripts/Utils/MathExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"

namespace Corvath::Utils {

float MathExtensions::Randomize(float value, float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  // With value 10 and amount 0.5 this gives 7.5 plus at most 5.
  return value * (1.0f - amount / 2.0f) + amount * engine::Random::Shared().Value() * value;
}

int MathExtensions::CeilTo(float x, int step) {
  return step * static_cast<int>(std::ceil(x / static_cast<float>(step)));
}

}  // namespace Corvath::Utils
