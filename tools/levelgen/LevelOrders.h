#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace levelgen {

// Two lists of level ids of one mode, tutorial levels first.
struct ModeLevelsOrder {
  std::vector<std::string> TutorialLevelsOrder;
  std::vector<std::string> MainLevelsOrder;
};

// "levels_order" (both modes) and, with only `Mordane`, "mordane_levels_order".
struct StraightLevelsOrder {
  bool CyclingEnabled = false;
  int CyclingStartNumber = 1;
  bool RandomEnabled = false;
  int RandomStartNumber = 1;
  std::optional<ModeLevelsOrder> Mordane;
  std::optional<ModeLevelsOrder> Vantrel;
};

// "sort_levels_order".
struct SortLevelsOrder {
  std::optional<ModeLevelsOrder> Vantrel;
};

// One record of the "level_" keys: which area template a level id plays in.
struct LevelConfig {
  std::string LevelId;
  std::string AreaId;
  std::string GatheredFigureId;
  int CharactersAmount = 0;
  bool IsTutorial = false;
};

// "levels_settings": delays of the level flow, in seconds.
struct LevelSettings {
  float LevelLoadingDelay = 0.0f;
  float LevelEndDelay = 0.0f;
  float LevelFailDelay = 0.0f;
  float LevelCompleteDelay = 0.0f;
};

// The area templates the level records name, per mode ("Mordane", "Sort"): the list of templates the
// level areas under Levels/Generated/<mode>/ must provide.
struct LevelAreas {
  std::vector<std::string> Mordane;
  std::vector<std::string> Sort;
};

nlohmann::ordered_json ToJson(const ModeLevelsOrder& order);
nlohmann::ordered_json ToJson(const StraightLevelsOrder& order);
nlohmann::ordered_json ToJson(const SortLevelsOrder& order);
nlohmann::ordered_json ToJson(const LevelConfig& config);
nlohmann::ordered_json ToJson(const LevelSettings& settings);
nlohmann::ordered_json ToJson(const LevelAreas& areas);

StraightLevelsOrder StraightLevelsOrderFromJson(const nlohmann::json& json);
SortLevelsOrder SortLevelsOrderFromJson(const nlohmann::json& json);
LevelConfig LevelConfigFromJson(const nlohmann::json& json);
LevelSettings LevelSettingsFromJson(const nlohmann::json& json);
LevelAreas LevelAreasFromJson(const nlohmann::json& json);

}  // namespace levelgen
