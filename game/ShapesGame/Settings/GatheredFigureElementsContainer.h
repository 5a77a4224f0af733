#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Game::Shapes {

// The templates a shapes level is built from ("LevelGeneration/Mordane/GatheredFigureElementsContainer"):
// template paths, the hologram material's path and how far below its cube a board cell stands.
struct GatheredFigureElementsContainer {
  static constexpr const char* kPath = "LevelGeneration/Mordane/GatheredFigureElementsContainer";

  std::string BasicCube;
  std::string BasicGatheredFigure;
  std::string BasicFigure;
  std::string GridRoot;
  std::string GridCube;
  float GridYOffset = 0;
  std::string HologramCube;
  std::string HologramMaterial;
};

void from_json(const nlohmann::json& json, GatheredFigureElementsContainer& elements);

}  // namespace Game::Shapes
