#pragma once

#include <array>
#include <cstdint>

namespace engine {

// A seedable xoshiro128** generator. The same seed gives the same numbers on every platform and standard
// library (no std distributions are used). Not thread-safe: each thread uses its own instance, and
// Shared() belongs to the main thread.
class Random {
 public:
  // Seeded from the system's entropy source.
  Random();
  explicit Random(std::uint32_t seed);

  void InitState(std::uint32_t seed);

  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // A float between the bounds, both included (either order).
  float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1], both included.
  float Value();
  std::uint32_t NextUInt();

  // The process-wide generator for gameplay randomness, seeded from the system at start; tests re-seed it.
  static Random& Shared();
  // The process-wide generator of the looks (stars, praise texts), kept apart from the gameplay one so that
  // a seeded replay plays the same game whatever effects were shown.
  static Random& Effects();

 private:
  std::uint32_t Below(std::uint32_t bound);

  std::array<std::uint32_t, 4> state_{};
};

}  // namespace engine
