/*
 * Checks the generator on two sides: exact sequences for a given seed, and the bounds and spread
 * of its ranges. Apart from the draws on Effects, each test seeds what it draws from, so a run
 * repeats exactly and the statistical checks cannot fail by chance from one run to the next.
 * Shared is process-wide, so the tests that use it re-seed it first.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

// Takes the generator by reference, so the caller's sequence moves on by count draws.
std::vector<std::uint32_t> Draw(Random& random, int count) {
  std::vector<std::uint32_t> values;
  for (int i = 0; i < count; ++i) values.push_back(random.NextUInt());
  return values;
}

TEST(Random, ASeedGivesTheSameSequenceEverywhere) {
  Random a(42);
  Random b(7);
  b.InitState(42);
  const auto sequence = Draw(a, 4);
  EXPECT_EQ(sequence, Draw(b, 4));
  // Pinned: stored orders and shipped levels depend on these numbers staying put across builds.
  EXPECT_EQ(sequence, (std::vector<std::uint32_t>{1776835114u, 4165204688u, 17111135u, 2317295270u}));
  Random other(43);
  EXPECT_NE(Draw(a, 4), Draw(other, 4));

  // InitState replaces the whole state, so earlier draws from Shared by other tests do not matter.
  Random::Shared().InitState(42);
  Random fresh(42);
  EXPECT_EQ(Random::Shared().Range(0, 1000), fresh.Range(0, 1000));
}

// The looks draw from their own generator: a seeded game plays the same whatever effects were shown.
TEST(Random, EffectsDrawsLeaveTheGameplaySequenceAlone) {
  Random::Shared().InitState(42);
  for (int i = 0; i < 10; ++i) Random::Effects().Range(0, 1000);
  Random fresh(42);
  EXPECT_EQ(Random::Shared().Range(0, 1000), fresh.Range(0, 1000));
}

TEST(Random, IntegerRangesStayInBoundsAndReachEveryValue) {
  struct Case {
    int min, max;
    std::set<int> expected;  // every value the range can give; empty: only check bounds
  };
  const Case cases[] = {
      {0, 1, {0}},     {5, 5, {5}},           {7, 3, {7}}, {-3, 3, {-3, -2, -1, 0, 1, 2}},
      {0, 2, {0, 1}},  {INT_MIN, INT_MAX, {}}, {INT_MAX - 1, INT_MAX, {INT_MAX - 1}},
  };
  Random random(1);
  for (const auto& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int value = random.Range(c.min, c.max);
      // An empty range such as 7 to 3 returns its minimum, which is not below the maximum, so only
      // the expected set checks it.
      if (c.max > c.min) {
        ASSERT_GE(value, c.min);
        ASSERT_LT(value, c.max);
      }
      seen.insert(value);
    }
    if (!c.expected.empty()) {
      EXPECT_EQ(seen, c.expected) << c.min << ".." << c.max;
    }
  }
}

TEST(Random, IntegerRangeIsEven) {
  Random random(3);
  std::array<int, 10> counts{};
  for (int i = 0; i < 20000; ++i) ++counts[static_cast<std::size_t>(random.Range(0, 10))];
  // Each of the 10 values expects 20000 / 10 = 2000 hits with a standard deviation of about 42, so
  // 200 leaves wide room for an even generator yet catches a clear bias.
  for (int count : counts) EXPECT_NEAR(count, 2000, 200);
}

TEST(Random, FloatRangesIncludeBothBoundsInEitherOrder) {
  struct Case {
    float a, b;
  };
  Random random(5);
  for (const auto& c : {Case{0.0f, 1.0f}, Case{2.0f, 2.0f}, Case{5.0f, -5.0f}, Case{-1e30f, 1e30f}}) {
    float low = c.a, high = c.b;
    if (low > high) std::swap(low, high);
    // Started at the opposite ends so that the first draw replaces both.
    float seenLow = high, seenHigh = low;
    for (int i = 0; i < 2000; ++i) {
      const float value = random.Range(c.a, c.b);
      ASSERT_GE(value, low);
      ASSERT_LE(value, high);
      seenLow = std::min(seenLow, value);
      seenHigh = std::max(seenHigh, value);
    }
    // Spread over the range, not stuck at one end.
    EXPECT_LE(seenLow, low + (high - low) * 0.05f);
    EXPECT_GE(seenHigh, high - (high - low) * 0.05f);
  }
  for (int i = 0; i < 2000; ++i) {
    const float value = random.Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
  }
}

}  // namespace
}  // namespace engine
