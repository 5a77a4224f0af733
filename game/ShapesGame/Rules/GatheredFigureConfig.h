#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/configs/ConfigJson.h"

namespace Game::Shapes {

// One shapes level: FigureMatrix[x][y], x the column from the smallest world x, y the row from the
// greatest world z; -1 an empty cell, n >= 0 a cell of piece n. From the "GatheredFigure" keys.
struct GatheredFigureConfig {
  std::string GatheredFigureId;
  std::vector<std::vector<std::int32_t>> FigureMatrix;

  int Width() const { return static_cast<int>(FigureMatrix.size()); }
  int Height() const { return FigureMatrix.empty() ? 0 : static_cast<int>(FigureMatrix.front().size()); }
};
MORDANE_CONFIG_RECORD(GatheredFigureConfig, GatheredFigureId, FigureMatrix)

}  // namespace Game::Shapes
