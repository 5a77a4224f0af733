#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace Game {

// The sort mode's collider layer as a mask ("Settings/Sort/SortLayersProvider"): the bottles' colliders,
// the only layer a tap ray hits. The asset names the layer by its number.
struct SortLayersProvider {
  std::uint32_t BottleLayer = 0;
};

void from_json(const nlohmann::json& json, SortLayersProvider& layers);

}  // namespace Game
