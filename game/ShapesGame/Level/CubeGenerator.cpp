/*
 * Makes the solid and the hologram cube for one cell of a piece and sets each at its place under
 * the matching root of that piece. Inject must run first, as both makers use the stored services.
 */
#include "game/ShapesGame/Level/CubeGenerator.h"

#include "engine/world/MeshRenderer.h"
#include "game/ShapesGame/Figures/Cube.h"
#include "game/ShapesGame/Figures/Figure.h"

namespace Game::Shapes {

void CubeGenerator::Inject(std::shared_ptr<IMordaneFactory> factory, std::shared_ptr<engine::TemplateStore> templates) {
  factory_ = std::move(factory);
  templates_ = std::move(templates);
}

// Init gives the cube its piece number. An object without a Cube component skips that step but is
// still placed and returned.
engine::GameObject& CubeGenerator::GenerateFigureCube(Point position, int figureNumber, Figure& figure, Point center) {
  engine::GameObject& cube = factory_->SpawnFigureCube(figureNumber, figure.CubesRootTransform());
  if (Cube* component = cube.GetComponent<Cube>()) component->Init(figureNumber);
  PlaceCube(cube, position, center);
  return cube;
}

engine::GameObject& CubeGenerator::GenerateHologramCube(Point position, const std::string& hologramCube,
                                                        const std::shared_ptr<engine::Material>& material,
                                                        Figure& figure, Point center) {
  engine::GameObject& cube = templates_->Instantiate(hologramCube, figure.HologramRootTransform());
  AddMaterial(cube, material);
  PlaceCube(cube, position, center);
  return cube;
}

// Both points are in board units, and the result is local to the root. With position (-1, 0) and
// center (-1, -1) the cube lands at (0, 0, 1): Height becomes z, not y.
void CubeGenerator::PlaceCube(engine::GameObject& cube, Point position, Point center) {
  cube.GetTransform().SetLocalPosition({position.Width - center.Width, 0, position.Height - center.Height});
}

void CubeGenerator::AddMaterial(engine::GameObject& cube, const std::shared_ptr<engine::Material>& material) {
  // One renderer gets the material, and it is the caller's own instance, so a later change to that
  // material shows on every hologram cube holding it.
  if (auto* mesh = cube.GetComponentInChildren<engine::MeshRenderer>(true)) mesh->SetSharedMaterial(material);
}

}  // namespace Game::Shapes
