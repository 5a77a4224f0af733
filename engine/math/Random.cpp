/*
 * Expands a 32-bit seed into four words of state and draws each number from them through NextUInt.
 * Below may draw more than once, a float takes exactly one draw and an empty integer range takes
 * none, so the kind and order of calls decide what later callers get. Shared and Effects are
 * separate static instances, each built with a system seed on its first use.
 */
#include "engine/math/Random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

// bits must stay within 1 to 31, since a shift by 32 is undefined.
std::uint32_t RotateLeft(std::uint32_t value, int bits) { return (value << bits) | (value >> (32 - bits)); }

// SplitMix64 spreads a small seed over the whole state; it never yields an all-zero xoshiro state.
std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint32_t SystemSeed() { return std::random_device{}(); }

}  // namespace

Random::Random() : Random(SystemSeed()) {}

Random::Random(std::uint32_t seed) { InitState(seed); }

void Random::InitState(std::uint32_t seed) {
  std::uint64_t mix = seed;
  for (std::size_t i = 0; i < state_.size(); i += 2) {
    const std::uint64_t word = SplitMix64(mix);
    state_[i] = static_cast<std::uint32_t>(word);
    state_[i + 1] = static_cast<std::uint32_t>(word >> 32);
  }
}

std::uint32_t Random::NextUInt() {
  const std::uint32_t result = RotateLeft(state_[1] * 5, 7) * 9;
  // Taken before state_[1] is overwritten below; the order of these updates fixes the sequence.
  const std::uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 11);
  return result;
}

// Unbiased: Lemire's multiply-and-reject.
std::uint32_t Random::Below(std::uint32_t bound) {
  std::uint64_t product = std::uint64_t{NextUInt()} * bound;
  auto low = static_cast<std::uint32_t>(product);
  if (low < bound) {
    // This is 2^32 mod bound: for bound 10 it is 6, so a low word of 0 to 5 is redrawn. It is
    // below bound, which lets the outer test skip the division.
    const std::uint32_t threshold = (0u - bound) % bound;
    while (low < threshold) {
      product = std::uint64_t{NextUInt()} * bound;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first because INT_MIN to INT_MAX spans 4294967295, which overflows int but fits 32
  // unsigned bits.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + Below(span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  const float value = minInclusive + (maxInclusive - minInclusive) * Value();
  // Rounding may step just past the far bound.
  return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float Random::Value() {
  // 24 bits fit a float exactly; dividing by 2^24 - 1 makes both ends reachable.
  constexpr float scale = 1.0f / 16777215.0f;
  return std::min(1.0f, static_cast<float>(NextUInt() >> 8) * scale);
}

Random& Random::Shared() {
  static Random shared;
  return shared;
}

Random& Random::Effects() {
  static Random effects;
  return effects;
}

}  // namespace engine
