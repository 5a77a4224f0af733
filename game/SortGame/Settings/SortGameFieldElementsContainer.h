#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Game {

// The template paths a sort level is built from ("Settings/Sort/SortGameFieldElementsContainer").
struct SortGameFieldElementsContainer {
  std::string BottleTemplate;
  std::string SortCubeTemplate;
  std::string BottleGapTemplate;
};

void from_json(const nlohmann::json& json, SortGameFieldElementsContainer& elements);

}  // namespace Game
