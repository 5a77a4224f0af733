#pragma once

#include <vector>

#include "game/SortGame/Rules/SortField.h"
#include "game/SortGame/Rules/SortLevelPreparation.h"

namespace Game {

// What one use of extra bottles does to the field: the last extra bottle gains `widen` slots, then the
// new empty bottles of `newBottles` slots each are appended; `total` is the level's parts total after it.
struct AdditionalBottlePlan {
  int widen = 0;
  std::vector<int> newBottles;
  int total = 0;
};

// The extra-bottle parts arithmetic: one part is one cube slot, a full extra bottle holds
// kMaxBottleCapacity of them, and a level receives at most its maximum.
class AdditionalBottleParts {
 public:
  static constexpr int kMaxBottleCapacity = SortLevelPreparation::kMaxBottleCapacity;

  static bool CanIncrease(int used, int maxOnLevel) { return used < maxOnLevel; }
  // One use of `perUse` parts (at least 1) with `used` added so far. The total is used + perUse, at most
  // `maxOnLevel`; a partly sized last bottle is widened first, but never past the total, so the parts
  // added always equal the total.
  static AdditionalBottlePlan Plan(int used, int perUse, int maxOnLevel);
  // The plan on the field: the widened bottle keeps its level capacity; a new bottle's level capacity is
  // a full bottle's.
  static void Apply(SortField& field, const AdditionalBottlePlan& plan);
  // The parts paid for by `adUses` rewarded ads, within 0 ... maxOnLevel.
  static int AdParts(int perUse, int adUses, int maxOnLevel);
};

}  // namespace Game
