#pragma once

#include <cstdint>
#include <vector>

namespace Game::Shapes {

// A shapes level's score: the points per block (the score configuration's value for this mode) for every
// cube of its pieces. Saturates instead of overflowing on extreme configuration values.
class MordaneScoreRules {
 public:
  static std::int32_t PiecePoints(std::int32_t pointsPerBlock, std::int64_t cubes);
  static std::int32_t LevelScore(std::int32_t pointsPerBlock, const std::vector<std::int64_t>& cubesPerPiece);
};

}  // namespace Game::Shapes
