#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Game::Shapes {

// The sparks effect of one cube colour: a material path and a particle template path.
struct SparksColor {
  std::string cubeMaterial;
  std::string sparks;
};

// The cube colours and their sparks ("Settings/Shapes/MaterialsSettingsData"); materials by their paths
// in the material store, so a path means the one shared material.
struct MaterialsSettingsData {
  // Glow strength of a lit cube ("Shining on full row/column").
  float emissive = 0;
  std::vector<SparksColor> sparksColors;
  std::vector<std::string> cubesMaterials;
};

void from_json(const nlohmann::json& json, SparksColor& sparks);
void from_json(const nlohmann::json& json, MaterialsSettingsData& settings);

}  // namespace Game::Shapes
