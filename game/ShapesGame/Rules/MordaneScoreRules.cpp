#include "game/ShapesGame/Rules/MordaneScoreRules.h"

#include <algorithm>
#include <limits>

namespace Game::Shapes {
namespace {

std::int32_t Saturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int32_t MordaneScoreRules::PiecePoints(std::int32_t pointsPerBlock, std::int64_t cubes) {
  // A piece has a handful of cubes, so the product stays far inside 64 bits.
  return Saturated(cubes * pointsPerBlock);
}

std::int32_t MordaneScoreRules::LevelScore(std::int32_t pointsPerBlock,
                                           const std::vector<std::int64_t>& cubesPerPiece) {
  std::int64_t cubes = 0;
  for (const std::int64_t count : cubesPerPiece) cubes += count;
  return PiecePoints(pointsPerBlock, cubes);
}

}  // namespace Game::Shapes
