#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/configs/ConfigJson.h"

namespace Game {

// The configured description of one level id, from the "level_" keys. One object per record, shared: the
// level builder writes the level order's tutorial flag into it.
struct LevelConfig {
  std::string LevelId;
  // The area template's name under the mode's folder.
  std::string AreaId;
  // The shapes grid of the level; not read for sort levels.
  std::string GatheredFigureId;
  std::int32_t CharactersAmount = 0;
  bool IsTutorial = false;
};
MORDANE_CONFIG_RECORD(LevelConfig, LevelId, AreaId, GatheredFigureId, CharactersAmount, IsTutorial)

}  // namespace Game

// The records are held as shared objects.
template <>
struct nlohmann::adl_serializer<std::shared_ptr<Game::LevelConfig>> {
  template <class Json>
  static void from_json(const Json& json, std::shared_ptr<Game::LevelConfig>& config) {
    config = std::make_shared<Game::LevelConfig>(json.template get<Game::LevelConfig>());
  }
};
