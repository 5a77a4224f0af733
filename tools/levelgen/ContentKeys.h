#pragma once

namespace levelgen::ContentKeys {

// Configuration keys the level content is shipped under (names as the game's configuration binds them).
inline constexpr const char* kSortLevelsPrefix = "SortLevels_";
// The sort level that challenge 1 always plays, in a key of its own beside the numbered blocks.
inline constexpr const char* kChallengeSortLevelsKey = "SortLevels_Challenge";
inline constexpr const char* kChangedSortLevelsPrefix = "ChangedSortLevels_";
inline constexpr const char* kSortLevelsOrder = "sort_levels_order";
inline constexpr const char* kGatheredFigurePrefix = "GatheredFigure";
inline constexpr const char* kMordaneLevelsOrder = "mordane_levels_order";
inline constexpr const char* kLevelsOrder = "levels_order";
inline constexpr const char* kLevelsSettings = "levels_settings";
inline constexpr const char* kLevelConfigPrefix = "level_";
inline constexpr const char* kTimeAttackLevels = "time_attack_levels";
inline constexpr const char* kTimeAttackLevelsContent = "time_attack_levels_content";

// Where the list of level area templates lives, relative to the resource store.
inline constexpr const char* kLevelAreasPath = "Levels/LevelAreas.json";

}  // namespace levelgen::ContentKeys
