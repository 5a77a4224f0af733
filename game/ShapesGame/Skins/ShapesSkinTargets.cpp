/*
 * Finds the pieces on screen by going from the level area parent to its area and the
 * GatheredFigure below it; a missing link gives nullopt.
 */
#include "game/ShapesGame/Skins/ShapesSkinTargets.h"

#include "game/ShapesGame/Figures/GatheredFigure.h"

namespace Game::Shop {

std::optional<std::vector<Shapes::Figure*>> LevelAreaShapesSkinTargets::Figures() const {
  const LevelAreaParent* parent = parent_->Instance();
  const LevelArea* area = parent == nullptr ? nullptr : parent->Area();
  // Passing true includes inactive objects, so a level that is built but still hidden is found
  // too.
  const auto* gathered =
      area == nullptr ? nullptr : area->GetGameObject().GetComponentInChildren<Shapes::GatheredFigure>(true);
  if (gathered == nullptr) return std::nullopt;
  return gathered->Figures();
}

}  // namespace Game::Shop
