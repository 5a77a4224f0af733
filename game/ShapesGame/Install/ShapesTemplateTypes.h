#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game::Shapes {

// The shapes components as level templates name them, with their JSON properties (paths are names from
// the template's root, "" the root itself):
//   Cube (cubeRenderer, spriteRenderer, bigSparks, cubeCollider), Figure (cubesRoot, hologramRoot),
//   MordaneScoreCounter (figure, text), FigureForm (width, height, rows: [[cells of the top row], ...]),
//   PhraseSetter (phrases: [texts], phrase, phraseShadow),
//   and without properties FigureBounds, GatheredFigure, GridRootBoundsProvider, CubesRoot, HologramRoot,
//   BackgroundRoot, Disableable.
// The level factory injects them once their object is built.
class ShapesTemplateTypes {
 public:
  static void Register(engine::ComponentRegistry& registry);
};

}  // namespace Game::Shapes
