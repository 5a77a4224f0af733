#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace levelgen {

// One bottle of a sort level: slots from the bottom up, a colour id or -1 for an empty slot; the array's
// length is the bottle's capacity.
struct Glass {
  std::vector<int> Colors;
};

struct TimeLimit {
  int IsEnabled = 0;
  int Seconds = 0;
};

struct MovesLimit {
  int IsEnabled = 0;
  int Quantity = 0;
};

struct HiddenLimit {
  int IsEnabled = 0;
};

struct LevelParameters {
  TimeLimit Time;
  MovesLimit Moves;
  HiddenLimit Hidden;
};

// One sort level record, written under its short JSON names ("LvlId", "Lvl", "Gl", "Em", "Pa").
struct LevelContent {
  std::string LevelId;
  int Level = 0;
  std::vector<Glass> Glasses;
  int EmptyBottles = 0;
  LevelParameters Parameters;

  // A limit is on only when its "En" is exactly 1.
  bool IsLimitedByTime() const { return Parameters.Time.IsEnabled == 1; }
  bool IsLimitedByMoves() const { return Parameters.Moves.IsEnabled == 1; }
  bool IsHidden() const { return Parameters.Hidden.IsEnabled == 1; }

  // The glasses the level is played with: the authored ones plus the empty bottles of capacity 4 that
  // the level builder appends to reach "Em" empty ones.
  std::vector<Glass> PlayedGlasses() const;
};

// {"Levels": [...]}
struct LevelsBlock {
  std::vector<LevelContent> Levels;
};

inline constexpr int kAppendedGlassCapacity = 4;

nlohmann::ordered_json ToJson(const LevelContent& level);
nlohmann::ordered_json ToJson(const LevelsBlock& block);
LevelContent LevelContentFromJson(const nlohmann::json& json);
LevelsBlock LevelsBlockFromJson(const nlohmann::json& json);

}  // namespace levelgen
