#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace levelgen {

// A small generator whose sequence is fixed by this code alone (the standard distributions are not the
// same on every library), so that a seed gives the same level texts everywhere.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}

  // Seeds a stream of its own for one item (a level number), so items do not depend on each other.
  static Rng ForItem(std::uint64_t seed, std::uint64_t stream, std::uint64_t item) {
    Rng mixer(seed ^ (stream * 0x9E3779B97F4A7C15ULL));
    std::uint64_t mixed = mixer.Next() ^ (item * 0xD1B54A32D192ED03ULL);
    return Rng(mixed);
  }

  std::uint64_t Next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // Uniform in [0, bound); bound > 0.
  int Below(int bound) {
    const std::uint64_t range = static_cast<std::uint64_t>(bound);
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t value = Next();
    while (value >= limit) {
      value = Next();
    }
    return static_cast<int>(value % range);
  }

  // Uniform in [low, high], both inclusive.
  int Between(int low, int high) { return low + Below(high - low + 1); }

  bool Chance(int percent) { return Below(100) < percent; }

  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      std::swap(items[i - 1], items[static_cast<std::size_t>(Below(static_cast<int>(i)))]);
    }
  }

 private:
  std::uint64_t state_;
};

}  // namespace levelgen
