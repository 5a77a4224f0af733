/*
 * Finds the shapes board in play and turns the world positions of the objects under its grid root
 * into corner points, answering with an empty list while there is no board.
 */
#include "game/ShapesGame/Level/BoardCellCorners.h"

#include "engine/objects/Transform.h"
#include "game/ShapesGame/Figures/GatheredFigure.h"
#include "game/ShapesGame/Level/MordaneLevel.h"

namespace Game::Shapes {
namespace {

// Goes depth first and adds each child before its own children. The parent itself is left out, so
// the grid root's position does not count as a cell.
void CollectBoardCellPositions(const engine::Transform& parent, std::vector<engine::Vector3>& positions) {
  for (const engine::Transform* child : parent.Children()) {
    if (child == nullptr) continue;
    positions.push_back(child->Position());
    CollectBoardCellPositions(*child, positions);
  }
}

}  // namespace

// Each link may be null between levels, so the chain stops at the first gap. The positions are
// read afresh on each call and follow a board that has moved.
std::vector<WorldCornerPoint> BoardCellCorners::Corners(float cubeOffset) const {
  const MordaneLevel* level = level_->Level();
  const GatheredFigure* board = level == nullptr ? nullptr : level->InstantiatedGatheredFigure();
  const GridRootBoundsProvider* grid = board == nullptr ? nullptr : board->GridRoot();
  if (grid == nullptr) return {};
  std::vector<engine::Vector3> cells;
  CollectBoardCellPositions(grid->GetTransform(), cells);
  return ShapesLevelCorners(cells, cubeOffset);
}

}  // namespace Game::Shapes
