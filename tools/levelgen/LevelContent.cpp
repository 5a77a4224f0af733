/*
 * Converts sort levels between their records and the short-named JSON, and works out the bottles a
 * level is played with. Reading goes top down, from the block through its levels to their glasses
 * and parameters, and each of these readers requires an object first; writing mirrors the nesting.
 * Absent members keep the defaults of the structs. Only the authored glasses are written, since
 * the added empty ones follow from "Em".
 */
#include "tools/levelgen/LevelContent.h"

#include <algorithm>

#include "tools/levelgen/JsonFields.h"

namespace levelgen {

using nlohmann::json;
using nlohmann::ordered_json;

std::vector<Glass> LevelContent::PlayedGlasses() const {
  std::vector<Glass> played = Glasses;
  // A bottle counts as empty when no slot holds a colour of 0 or more; none_of is also true for a
  // bottle without slots, so that one counts too.
  const auto authoredEmpty = std::count_if(Glasses.begin(), Glasses.end(), [](const Glass& glass) {
    return std::none_of(glass.Colors.begin(), glass.Colors.end(), [](int colour) { return colour >= 0; });
  });
  // The count is signed, so it can fall below zero. With "Em" 2 and one authored empty bottle, one
  // is added; with "Em" 1 and three empty ones, missing is -2, so nothing is added and none is
  // removed.
  for (auto missing = EmptyBottles - authoredEmpty; missing > 0; --missing) {
    played.push_back(Glass{std::vector<int>(kAppendedGlassCapacity, -1)});
  }
  return played;
}

ordered_json ToJson(const LevelContent& level) {
  // Started as an array so that a level without glasses writes [] instead of null.
  ordered_json glasses = ordered_json::array();
  for (const auto& glass : level.Glasses) {
    glasses.push_back(ordered_json{{"Col", glass.Colors}});
  }
  const auto& parameters = level.Parameters;
  return ordered_json{
      {"LvlId", level.LevelId},
      {"Lvl", level.Level},
      {"Gl", std::move(glasses)},
      {"Em", level.EmptyBottles},
      {"Pa",
       {{"Tim", {{"En", parameters.Time.IsEnabled}, {"Sec", parameters.Time.Seconds}}},
        {"Mov", {{"En", parameters.Moves.IsEnabled}, {"Qu", parameters.Moves.Quantity}}},
        {"Hi", {{"En", parameters.Hidden.IsEnabled}}}}},
  };
}

ordered_json ToJson(const LevelsBlock& block) {
  ordered_json levels = ordered_json::array();
  for (const auto& level : block.Levels) {
    levels.push_back(ToJson(level));
  }
  return ordered_json{{"Levels", std::move(levels)}};
}

namespace {

Glass GlassFromJson(const json& value) {
  JsonFields::RequireObject(value, "a glass");
  Glass glass;
  if (const auto* colours = JsonFields::FindArray(value, "Col")) {
    for (const auto& colour : *colours) {
      // Pushed in text order, because the index of a slot is its height from the bottom.
      glass.Colors.push_back(JsonFields::ToInt(colour, "Col"));
    }
  }
  return glass;
}

LevelParameters ParametersFromJson(const json& value) {
  JsonFields::RequireObject(value, "\"Pa\"");
  LevelParameters parameters;
  if (const auto* time = JsonFields::Find(value, "Tim")) {
    JsonFields::Read(*time, "En", parameters.Time.IsEnabled);
    JsonFields::Read(*time, "Sec", parameters.Time.Seconds);
  }
  if (const auto* moves = JsonFields::Find(value, "Mov")) {
    JsonFields::Read(*moves, "En", parameters.Moves.IsEnabled);
    JsonFields::Read(*moves, "Qu", parameters.Moves.Quantity);
  }
  if (const auto* hidden = JsonFields::Find(value, "Hi")) {
    JsonFields::Read(*hidden, "En", parameters.Hidden.IsEnabled);
  }
  return parameters;
}

}  // namespace

LevelContent LevelContentFromJson(const json& value) {
  JsonFields::RequireObject(value, "a sort level");
  LevelContent level;
  JsonFields::Read(value, "LvlId", level.LevelId);
  JsonFields::Read(value, "Lvl", level.Level);
  if (const auto* glasses = JsonFields::FindArray(value, "Gl")) {
    for (const auto& glass : *glasses) {
      level.Glasses.push_back(GlassFromJson(glass));
    }
  }
  JsonFields::Read(value, "Em", level.EmptyBottles);
  if (const auto* parameters = JsonFields::Find(value, "Pa")) {
    level.Parameters = ParametersFromJson(*parameters);
  }
  return level;
}

LevelsBlock LevelsBlockFromJson(const json& value) {
  JsonFields::RequireObject(value, "a levels block");
  LevelsBlock block;
  if (const auto* levels = JsonFields::FindArray(value, "Levels")) {
    for (const auto& level : *levels) {
      // One bad level throws out of the loop, so no partial block is returned.
      block.Levels.push_back(LevelContentFromJson(level));
    }
  }
  return block;
}

}  // namespace levelgen
