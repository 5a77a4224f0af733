#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/configs/ConfigJson.h"
#include "game/ShapesGame/Rules/MordaneLevelsOrder.h"
#include "game/Shared/LevelConfig.h"
#include "game/Shared/LevelSettings.h"
#include "game/Shared/ModeLevelsOrder.h"
#include "game/Shared/StraightLevelsOrder.h"
#include "game/SortGame/SortModeConfigs.h"

namespace levelgen {

// The level records are the game's own, read by its configuration reader.
using ModeLevelsOrder = Game::ModeLevelsOrder;                // two lists of level ids of one mode, tutorials first
using StraightLevelsOrder = Game::StraightLevelsOrder;        // "levels_order" (both modes)
using MordaneLevelsOrder = Game::Shapes::MordaneLevelsOrder;  // "mordane_levels_order"
using SortLevelsOrder = Game::SortLevelsOrder;                // "sort_levels_order"
using LevelConfig = Game::LevelConfig;                        // one record of the "level_" keys
using LevelSettings = Game::LevelSettings;                    // "levels_settings": delays, in seconds

// The area templates the level records name, per mode ("Mordane", "Sort"): the list of templates the
// level areas under Levels/Generated/<mode>/ must provide.
struct LevelAreas {
  std::vector<std::string> Mordane;
  std::vector<std::string> Sort;
};
MORDANE_CONFIG_RECORD(LevelAreas, Mordane, Sort)

nlohmann::ordered_json ToJson(const ModeLevelsOrder& order);
nlohmann::ordered_json ToJson(const StraightLevelsOrder& order);
nlohmann::ordered_json ToJson(const SortLevelsOrder& order);
nlohmann::ordered_json ToJson(const LevelConfig& config);
nlohmann::ordered_json ToJson(const LevelSettings& settings);
nlohmann::ordered_json ToJson(const LevelAreas& areas);

// Each reads the game's record; ContentError for a value that is no object or that the reader refuses.
StraightLevelsOrder StraightLevelsOrderFromJson(const nlohmann::json& json);
MordaneLevelsOrder MordaneLevelsOrderFromJson(const nlohmann::json& json);
SortLevelsOrder SortLevelsOrderFromJson(const nlohmann::json& json);
LevelConfig LevelConfigFromJson(const nlohmann::json& json);
LevelSettings LevelSettingsFromJson(const nlohmann::json& json);
LevelAreas LevelAreasFromJson(const nlohmann::json& json);

}  // namespace levelgen
