#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Game {

// The player's counters (level numbers, ranks, progress) stop at the ends of their 32-bit range instead of
// wrapping around.
constexpr std::int32_t SaturatedInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

constexpr std::int32_t SaturatedAdd(std::int32_t counter, std::int64_t step) {
  return SaturatedInt32(std::int64_t{counter} + step);
}

}  // namespace Game
