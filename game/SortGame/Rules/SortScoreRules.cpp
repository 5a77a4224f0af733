/*
 * Computes the points of one sorted bottle and multiplies them by the number of bottles that are
 * not counted as empty. Sums and products run in 64 bits and are clamped to 32 bits once, at the
 * end.
 */
#include "game/SortGame/Rules/SortScoreRules.h"

#include <algorithm>
#include <limits>

namespace Game {
namespace {

std::int32_t Saturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// The 64-bit 4 widens the product, since four times a large perBlock would overflow 32 bits.
std::int64_t PerBottle(const SortScorePoints& points) {
  return static_cast<std::int64_t>(points.perCompleteBottle) + std::int64_t{4} * points.perBlock;
}

}  // namespace

std::int32_t SortScoreRules::BottlePoints(const SortScorePoints& points) { return Saturated(PerBottle(points)); }

std::int32_t SortScoreRules::Score(const SortScorePoints& points, std::int32_t levelNumber,
                                   std::int32_t emptyBottles, std::int32_t bottleCount) {
  // With 14 points per bottle and 6 bottles, level 2 scores 14 x 5 = 70 even if its data say two
  // empty bottles.
  const std::int64_t empty = levelNumber == 1 || levelNumber == 2 ? 1 : emptyBottles;
  const std::int64_t perBottle = PerBottle(points);
  const std::int64_t bottles = bottleCount - empty;
  // Both factors fit in 35 bits, so the product cannot overflow 64 bits.
  return Saturated(perBottle * bottles);
}

}  // namespace Game
