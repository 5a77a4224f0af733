/*
 * Lays the board under a level by copying the cell template once for each cube found below the
 * gathered figure.
 */
#include "game/ShapesGame/Level/GridCubesGenerator.h"

#include "game/ShapesGame/Figures/Cube.h"
#include "game/ShapesGame/Figures/GatheredFigure.h"

namespace Game::Shapes {

void GridCubesGenerator::GenerateGridCubes(engine::TemplateStore& templates, GatheredFigure& gatheredFigure,
                                           engine::Transform& gridRoot, const std::string& gridCube, float yOffset) {
  for (const Cube* cube : gatheredFigure.GetGameObject().GetComponentsInChildren<Cube>(true)) {
    engine::GameObject& cell = templates.Instantiate(gridCube, &gridRoot);
    // Both sides are world positions: a cube at y 2 with a yOffset of 0.5 gets its cell at y 1.5.
    cell.GetTransform().SetPosition(cube->GetTransform().Position() - engine::Vector3{0, yOffset, 0});
  }
}

}  // namespace Game::Shapes
