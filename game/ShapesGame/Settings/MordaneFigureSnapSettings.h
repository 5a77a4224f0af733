#pragma once

#include <nlohmann/json.hpp>

namespace Game::Shapes {

// The snap lattice of dropped pieces ("Settings/Shapes/MordaneFigureSnapSettings"): spacing in world
// units and points per axis. The count can only be odd, so that the lattice is centred on the piece: an
// even count read from the asset is raised by one.
struct MordaneFigureSnapSettings {
  float SnapOffset = 0;
  int SnapCount = 1;

  void OnValidate() {
    if (SnapCount % 2 == 0) ++SnapCount;
  }
};

void from_json(const nlohmann::json& json, MordaneFigureSnapSettings& settings);

}  // namespace Game::Shapes
