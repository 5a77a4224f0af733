#pragma once

#include <cstdint>

namespace Game {

// The configured points of a sorted bottle: for the bottle, and for each of its cubes.
struct SortScorePoints {
  std::int32_t perCompleteBottle = 0;
  std::int32_t perBlock = 0;
};

// The sort score of a won plain level.
class SortScoreRules {
 public:
  // A sorted bottle of four cubes: points per bottle + 4 x points per cube, saturated.
  static std::int32_t BottlePoints(const SortScorePoints& points);
  // (points per bottle + 4 x points per cube) for every bottle on the field (extra ones included) but the
  // empty ones the level adds; levels 1 and 2 count one empty bottle whatever their data say. Saturates
  // instead of overflowing on extreme configuration values.
  static std::int32_t Score(const SortScorePoints& points, std::int32_t levelNumber, std::int32_t emptyBottles,
                            std::int32_t bottleCount);
};

}  // namespace Game
