#pragma once

#include <cstdint>
#include <vector>

#include "game/Shared/Configs/ScoreSystemConfig.h"

namespace Game::Shapes {

// A shapes level's score: the points per block for every cube of its pieces. Saturates instead of
// overflowing on extreme configuration values.
class MordaneScoreRules {
 public:
  static std::int32_t PiecePoints(const ScoreSystemConfig& config, std::int64_t cubes);
  static std::int32_t LevelScore(const ScoreSystemConfig& config, const std::vector<std::int64_t>& cubesPerPiece);
};

}  // namespace Game::Shapes
