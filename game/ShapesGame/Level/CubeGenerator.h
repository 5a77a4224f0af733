#pragma once

#include <memory>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/templates/TemplateStore.h"
#include "engine/world/Material.h"
#include "game/ShapesGame/Level/IMordaneFactory.h"
#include "game/ShapesGame/Rules/FigureGrid.h"

namespace Game::Shapes {

class Figure;

// The cubes and hologram cubes of a piece, each at its cell point relative to the cubes root point.
class CubeGenerator {
 public:
  void Inject(std::shared_ptr<IMordaneFactory> factory, std::shared_ptr<engine::TemplateStore> templates);

  engine::GameObject& GenerateFigureCube(Point position, int figureNumber, Figure& figure, Point center);
  engine::GameObject& GenerateHologramCube(Point position, const std::string& hologramCube,
                                           const std::shared_ptr<engine::Material>& material, Figure& figure,
                                           Point center);
  // Local position (position - center) in x and z, height 0.
  static void PlaceCube(engine::GameObject& cube, Point position, Point center);
  static void AddMaterial(engine::GameObject& cube, const std::shared_ptr<engine::Material>& material);

 private:
  std::shared_ptr<IMordaneFactory> factory_;
  std::shared_ptr<engine::TemplateStore> templates_;
};

}  // namespace Game::Shapes
