/*
 * Reads level records from JSON member by member and writes them back under the same short names.
 * Reading descends through the from_json overloads, from a block to its levels and from a level to
 * its glasses and parameters. Writing builds the nested objects directly, and ordered_json keeps
 * their members in the order given here.
 */
#include "game/SortGame/Rules/LevelContentJson.h"

#include "framework/configs/ConfigJson.h"

namespace Game {

using nlohmann::json;
using nlohmann::ordered_json;
using Corvath::Configs::ReadMember;

void from_json(const json& value, Glass& glass) { ReadMember(value, "Col", glass.Colors); }

void from_json(const json& value, TimeLimit& limit) {
  ReadMember(value, "En", limit.IsEnabled);
  ReadMember(value, "Sec", limit.Seconds);
}

void from_json(const json& value, MovesLimit& limit) {
  ReadMember(value, "En", limit.IsEnabled);
  ReadMember(value, "Qu", limit.Quantity);
}

void from_json(const json& value, HiddenLimit& limit) { ReadMember(value, "En", limit.IsEnabled); }

void from_json(const json& value, LevelParameters& parameters) {
  ReadMember(value, "Tim", parameters.Time);
  ReadMember(value, "Mov", parameters.Moves);
  ReadMember(value, "Hi", parameters.Hidden);
}

void from_json(const json& value, LevelContent& level) {
  ReadMember(value, "LvlId", level.LevelId);
  ReadMember(value, "Lvl", level.Level);
  ReadMember(value, "Gl", level.Glasses);
  ReadMember(value, "Em", level.EmptyBottles);
  ReadMember(value, "Pa", level.Parameters);
}

void from_json(const json& value, LevelsBlock& block) { ReadMember(value, "Levels", block.Levels); }

ordered_json ToJson(const LevelContent& level) {
  ordered_json glasses = ordered_json::array();
  // The inner braces form one name and value pair, which nlohmann turns into an object such as
  // {"Col":[0,1]}. Position and Hidden are left out, so a snapshot written this way loses them.
  for (const Glass& glass : level.Glasses) glasses.push_back(ordered_json{{"Col", glass.Colors}});
  const LevelParameters& parameters = level.Parameters;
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
  // Each pointer is dereferenced, so a block must hold no null record when it is written.
  for (const auto& level : block.Levels) levels.push_back(ToJson(*level));
  return ordered_json{{"Levels", std::move(levels)}};
}

}  // namespace Game
