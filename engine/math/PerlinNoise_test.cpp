/*
 * Samples the noise function over many points and checks its properties, namely range, smoothness,
 * period and handling of extreme input, rather than stored values.
 */
#include "engine/math/PerlinNoise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(PerlinNoise, StaysInTheUnitRangeAndUsesIt) {
  float low = 1.0f, high = 0.0f;
  for (int i = -300; i < 300; ++i) {
    for (int j = -300; j < 300; j += 7) {
      // The fractional strides land at varied places within the cells, on both sides of zero.
      const float value = PerlinNoise(i * 0.37f, j * 0.53f);
      ASSERT_GE(value, 0.0f);
      ASSERT_LE(value, 1.0f);
      low = std::min(low, value);
      high = std::max(high, value);
    }
  }
  EXPECT_LT(low, 0.2f);
  EXPECT_GT(high, 0.8f);
}

TEST(PerlinNoise, IsContinuousAndHalfOnTheLattice) {
  constexpr float step = 1e-3f;
  for (float x = -3.0f; x < 3.0f; x += step) {
    const float y = 0.3f * x + 10.1f;
    // A bound of 0.01 per 0.001 step allows a slope of up to about 10, while a jump at a cell
    // border would exceed it.
    ASSERT_LT(std::abs(PerlinNoise(x + step, y) - PerlinNoise(x, y)), 0.01f) << x;
    ASSERT_LT(std::abs(PerlinNoise(x, y + step) - PerlinNoise(x, y)), 0.01f) << x;
  }
  for (int i = -5; i <= 5; ++i) EXPECT_FLOAT_EQ(PerlinNoise(static_cast<float>(i), 3.0f * i), 0.5f);
}

TEST(PerlinNoise, RepeatsEvery256AndIsDeterministic) {
  for (float x = 0.25f; x < 20.0f; x += 1.7f) {
    const float y = x * 0.61f;
    // Adding 256 rounds the float coordinate, so the match is approximate.
    EXPECT_NEAR(PerlinNoise(x + 256.0f, y), PerlinNoise(x, y), 1e-4f);
    EXPECT_NEAR(PerlinNoise(x, y - 512.0f), PerlinNoise(x, y), 1e-4f);
    EXPECT_EQ(PerlinNoise(x, y), PerlinNoise(x, y));
  }
  EXPECT_EQ(PerlinNoise(std::numeric_limits<float>::quiet_NaN(), 1.0f), 0.5f);
  EXPECT_EQ(PerlinNoise(1.0f, std::numeric_limits<float>::infinity()), 0.5f);
  // Far beyond the range of int, so this depends on wrapping before the conversion.
  const float far = PerlinNoise(1e30f, -1e30f);
  EXPECT_TRUE(far >= 0.0f && far <= 1.0f);
}

}  // namespace
}  // namespace engine
