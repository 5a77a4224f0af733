#pragma once

#include <cstdint>

#include "game/ShapesGame/Rules/SnapRules.h"

namespace Game::Shapes {

// "A board cell below this point?" in the world: a ray straight down, at most 1000 units, against a layer
// mask (the grid layer).
class GridCellsBelow final : public ICellBelow {
 public:
  static constexpr float kRayLength = 1000;

  explicit GridCellsBelow(std::uint32_t layerMask) : layerMask_(layerMask) {}
  bool HasCellBelow(Point3 point) const override;

 private:
  std::uint32_t layerMask_;
};

}  // namespace Game::Shapes
