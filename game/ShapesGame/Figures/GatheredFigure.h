#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/world/Bounds.h"
#include "game/ShapesGame/Figures/WeakList.h"

namespace Game::Shapes {

class Figure;
class GridRootBoundsProvider;

// The built level's board: its pieces, the grid's bounds for the camera, and whether the columns and rows
// are odd (whole-number cell centres) or even (half-unit ones).
class GatheredFigure final : public engine::Component {
 public:
  // Every Figure below the object in hierarchy order, and the first grid bounds provider.
  void Initialize();

  // The live pieces in hierarchy order.
  std::vector<Figure*> Figures() const { return figures_.Live(); }
  GridRootBoundsProvider* GridRoot() const { return gridRootBoundsProvider_.Get(); }
  bool IsOddRowsNumber() const { return isOddRowsNumber_; }
  bool IsOddColumnsNumber() const { return isOddColumnsNumber_; }
  void SetOddFlags(bool isOddRowsNumber, bool isOddColumnsNumber) {
    isOddRowsNumber_ = isOddRowsNumber;
    isOddColumnsNumber_ = isOddColumnsNumber;
  }
  // Shows or hides the board's cells (hidden when the level is won).
  void SetActiveGrid(bool isActive);

 private:
  WeakList<Figure> figures_;
  engine::WeakRef<GridRootBoundsProvider> gridRootBoundsProvider_;
  bool isOddRowsNumber_ = false;
  bool isOddColumnsNumber_ = false;
};

// On the grid root: the bounds of its cells, which the camera frames.
class GridRootBoundsProvider final : public engine::Component {
 public:
  engine::Bounds GetBounds() const;
};

}  // namespace Game::Shapes
