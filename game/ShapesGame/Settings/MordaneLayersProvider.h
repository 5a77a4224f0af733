#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace Game::Shapes {

// The shapes mode's collider layers as masks ("Settings/Shapes/MordaneLayersProvider"): the pieces'
// cubes, the invisible plane under the play area that pointer rays land on, and the board cells. The
// asset names each layer by its number.
struct MordaneLayersProvider {
  std::uint32_t figureLayer = 0;
  std::uint32_t backgroundTransparentLayer = 0;
  std::uint32_t gridLayer = 0;
};

void from_json(const nlohmann::json& json, MordaneLayersProvider& layers);

}  // namespace Game::Shapes
