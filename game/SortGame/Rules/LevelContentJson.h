#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "game/SortGame/Rules/LevelContent.h"

// The JSON form of the sort level records, under their short names ("LvlId", "Lvl", "Gl", "Em", "Pa").
// Reading follows the configuration reader's rules (names matched exactly, then ignoring case; absent
// members keep their defaults; integers range-checked); the run-time members are never read or written.
namespace Game {

void from_json(const nlohmann::json& json, Glass& glass);
void from_json(const nlohmann::json& json, TimeLimit& limit);
void from_json(const nlohmann::json& json, MovesLimit& limit);
void from_json(const nlohmann::json& json, HiddenLimit& limit);
void from_json(const nlohmann::json& json, LevelParameters& parameters);
void from_json(const nlohmann::json& json, LevelContent& level);
void from_json(const nlohmann::json& json, LevelsBlock& block);

nlohmann::ordered_json ToJson(const LevelContent& level);
nlohmann::ordered_json ToJson(const LevelsBlock& block);

}  // namespace Game

template <>
struct nlohmann::adl_serializer<std::shared_ptr<Game::LevelContent>> {
  template <class Json>
  static void from_json(const Json& json, std::shared_ptr<Game::LevelContent>& level) {
    level = std::make_shared<Game::LevelContent>(json.template get<Game::LevelContent>());
  }
};
