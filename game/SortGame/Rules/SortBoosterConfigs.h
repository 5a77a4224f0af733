#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "framework/configs/ConfigJson.h"
#include "framework/configs/ConfigRanges.h"

namespace Game {

// How a restart sets the undo stock from `restartUndoValue`.
enum class UndoRestartType : std::int32_t {
  UseLowestPlayerOrRestart = 0,
  UseMult = 1,
  UseStrictCounter = 2,
  UsePlayerUndo = 3,
};

}  // namespace Game

MORDANE_ENUM_NAMES(Game::UndoRestartType, {Game::UndoRestartType::UseLowestPlayerOrRestart, "UseLowestPlayerOrRestart"},
                   {Game::UndoRestartType::UseMult, "UseMult"},
                   {Game::UndoRestartType::UseStrictCounter, "UseStrictCounter"},
                   {Game::UndoRestartType::UsePlayerUndo, "UsePlayerUndo"});

namespace Game {

// "sort_undo": the undo stock of plain sort levels.
struct SortUndoConfig {
  // The stock every fresh level starts with.
  std::int32_t defaultUndoCount = 0;
  std::int32_t undoCountPerAd = 0;
  UndoRestartType undoRestartType = UndoRestartType::UsePlayerUndo;
  float restartUndoValue = 0.0f;
};
MORDANE_CONFIG_RECORD(SortUndoConfig, defaultUndoCount, undoCountPerAd, undoRestartType, restartUndoValue)
inline void DescribeRanges(Corvath::Configs::RangeChecker& check, SortUndoConfig& config) {
  check.Clamp("defaultUndoCount", config.defaultUndoCount, 0, 100);
  check.Clamp("undoCountPerAd", config.undoCountPerAd, 0, 100);
  check.Clamp("restartUndoValue", config.restartUndoValue, 0.0f, 100.0f);
}

// "sort_additional_bottle": extra bottle parts (cube slots) a level may receive, and per use.
struct SortAdditionalBottleConfig {
  std::int32_t maxAdditionalBottlePartsOnLevel = 0;
  std::int32_t additionalBottlePartPerAd = 0;
};
MORDANE_CONFIG_RECORD(SortAdditionalBottleConfig, maxAdditionalBottlePartsOnLevel, additionalBottlePartPerAd)
inline void DescribeRanges(Corvath::Configs::RangeChecker& check, SortAdditionalBottleConfig& config) {
  check.Clamp("maxAdditionalBottlePartsOnLevel", config.maxAdditionalBottlePartsOnLevel, 0, 100);
  check.Clamp("additionalBottlePartPerAd", config.additionalBottlePartPerAd, 0, 100);
}

// "sort_limited_moves_config": the rewarded moves of a plain sort level with a moves limit; a negative
// `maxMovesByAdUsages` allows any number of top-ups.
struct SortLimitedMovesConfig {
  std::int32_t movesPerAd = 0;
  std::int32_t maxMovesByAdUsages = 0;
};
MORDANE_CONFIG_RECORD(SortLimitedMovesConfig, movesPerAd, maxMovesByAdUsages)
inline void DescribeRanges(Corvath::Configs::RangeChecker& check, SortLimitedMovesConfig& config) {
  check.Clamp("movesPerAd", config.movesPerAd, 0, 1000);
  check.Clamp("maxMovesByAdUsages", config.maxMovesByAdUsages, -1, 100);  // any negative: no limit
}

// The colour ids a level's hint shows; the level id is compared ignoring case.
struct ColorHint {
  std::string LevelId;
  std::vector<std::int32_t> Colors;
};
MORDANE_CONFIG_RECORD(ColorHint, LevelId, Colors)

// When one kind of play offers hints: from `MinLevel` on, except the excluded level numbers.
struct ModeColorHintsConfig {
  bool IsColorHintsEnabled = false;
  std::int32_t MinLevel = 0;
  std::vector<std::int32_t> ExcludedLevels;
};
MORDANE_CONFIG_RECORD(ModeColorHintsConfig, IsColorHintsEnabled, MinLevel, ExcludedLevels)

// "color_hints" and "color_hints_overriden". Mode settings are optional so that an override record can
// leave a mode's settings to the default record; a mode without settings offers no hint.
struct ColorHintsConfig {
  std::vector<ColorHint> ColorHints;
  std::optional<ModeColorHintsConfig> SortColorHintsConfig;
  std::optional<ModeColorHintsConfig> ChallengesColorHintsConfig;
  std::optional<ModeColorHintsConfig> TimeAttackColorHintsConfig;
};
MORDANE_CONFIG_RECORD(ColorHintsConfig, ColorHints, SortColorHintsConfig, ChallengesColorHintsConfig,
                      TimeAttackColorHintsConfig)

}  // namespace Game
