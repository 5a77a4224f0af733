#pragma once

#include <string>

#include "engine/templates/TemplateStore.h"

namespace Game::Shapes {

class GatheredFigure;

// One board cell under every cube of the level, `yOffset` below it, and none elsewhere.
struct GridCubesGenerator {
  static void GenerateGridCubes(engine::TemplateStore& templates, GatheredFigure& gatheredFigure,
                                engine::Transform& gridRoot, const std::string& gridCube, float yOffset);
};

}  // namespace Game::Shapes
