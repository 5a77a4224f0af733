#pragma once

#include <memory>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateStore.h"
#include "game/ShapesGame/Level/IMordaneFactory.h"
#include "game/ShapesGame/Settings/GatheredFigureElementsContainer.h"

namespace Game::Shapes {

class Figure;
class GatheredFigure;

// The cube-only hint copy of every piece, under "HintsRoot". A copy is built from the piece's templates
// and cells without its Figure, score label, hologram, Cube, collider and sparks, so it is never found as a piece and
// never meets a ray, not even in the frame it is made.
class HintGenerator {
 public:
  void Inject(std::shared_ptr<IMordaneFactory> factory, std::shared_ptr<engine::TemplateStore> templates,
              std::shared_ptr<engine::ComponentRegistry> registry,
              std::shared_ptr<GatheredFigureElementsContainer> elements);

  void AddHintFigures(GatheredFigure& gatheredFigure);

 private:
  engine::GameObject& BuildCopy(const Figure& figure, engine::Transform& hintsRoot);

  std::shared_ptr<IMordaneFactory> factory_;
  std::shared_ptr<engine::TemplateStore> templates_;
  std::shared_ptr<engine::ComponentRegistry> registry_;
  std::shared_ptr<GatheredFigureElementsContainer> elements_;
};

}  // namespace Game::Shapes
