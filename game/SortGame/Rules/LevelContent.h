#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Game {

// One bottle of a sort level: its slots from the bottom up, a colour id (>= 0) or -1 for an empty slot.
// The array's length is the bottle's capacity.
struct Glass {
  std::vector<std::int32_t> Colors;
  // In snapshots: the bottle's index in the level's bottle list, and per cube from the bottom up whether
  // it is shown covered.
  int Position = 0;
  std::vector<bool> Hidden{};
};

struct TimeLimit {
  std::int32_t IsEnabled = 0;
  std::int32_t Seconds = 0;
};

struct MovesLimit {
  std::int32_t IsEnabled = 0;
  std::int32_t Quantity = 0;
  // Run time only: set to Quantity when the level is built, counted down by the limited-moves system.
  std::int32_t MovesLeft = 0;
};

struct HiddenLimit {
  std::int32_t IsEnabled = 0;
};

struct LevelParameters {
  TimeLimit Time;
  MovesLimit Moves;
  HiddenLimit Hidden;
};

// One sort level record; also the form of the state history's snapshots.
struct LevelContent {
  std::string LevelId;
  std::int32_t Level = 0;
  std::vector<Glass> Glasses;
  std::int32_t EmptyBottles = 0;
  LevelParameters Parameters;
  // Run time only: rewarded top-ups of moves taken on this level.
  std::int32_t AdMovesUsageCounter = 0;

  // A limit is on only when its "En" is exactly 1.
  bool IsLimitedByTime() const { return Parameters.Time.IsEnabled == 1; }
  bool IsLimitedByMoves() const { return Parameters.Moves.IsEnabled == 1; }
  bool IsHidden() const { return Parameters.Hidden.IsEnabled == 1; }
  // Whether the limit is on; `limit` is its amount, or -1 when off.
  bool TryGetTimeLimitAmount(std::int32_t& limit) const;
  bool TryGetMovesLimitAmount(std::int32_t& limit) const;
};

// One block of a "SortLevels_" or "ChangedSortLevels_" key. The records are shared: the level builder
// completes the one it plays in place.
struct LevelsBlock {
  std::vector<std::shared_ptr<LevelContent>> Levels;
};

namespace GlassExtension {

// The cubes of a glass: its entries that are not -1.
int GetGlassLength(const std::vector<std::int32_t>& colors);
// A glass of `slots` empty slots (none when slots <= 0).
Glass EmptyGlass(int slots);
// Whether the glass holds no cube.
bool IsEmptyGlass(const Glass& glass);

}  // namespace GlassExtension

}  // namespace Game
