#pragma once

namespace Corvath::Utils {

struct MathExtensions {
  // A value spread evenly around `value` by ± amount / 2 of it (amount clamped to [0, 1]).
  static float Randomize(float value, float amount);
  // The smallest multiple of `step` at or above x.
  static int CeilTo(float x, int step);
  // Negative numbers answer false.
  static bool IsOdd(int n) { return n % 2 == 1; }
};

}  // namespace Corvath::Utils
