#pragma once

#include <memory>
#include <string>

#include "game/SortGame/Rules/LevelContent.h"

namespace Game {

// Whether a time-attack build adds its extra empty bottle: the time attack is played, its save has the
// extra bottle in use, and the bottle is not limited to one try (the save's debug value when its switch
// is on, else the time-attack configuration's).
struct TimeAttackExtraBottle {
  bool timeAttack = false;
  bool extraBottleUsed = false;
  bool useDebugOneTryValue = false;
  bool debugOneTry = false;
  bool configOneTry = false;

  bool Applies() const { return timeAttack && extraBottleUsed && !(useDebugOneTryValue ? debugOneTry : configOneTry); }
};

// Turns a loaded level record into the level to play.
class SortLevelPreparation {
 public:
  // The capacity of an added empty bottle, and the largest one the bottles' capacity tables serve.
  static constexpr int kMaxBottleCapacity = 4;
  // The most bottles a field is laid out for, empty ones included.
  static constexpr int kMaxBottles = 16;

  // std::invalid_argument naming the level's id for a record that cannot be laid out: no glasses, a
  // glass of 0 slots or of more than kMaxBottleCapacity, or more than kMaxBottles with its empty ones
  // (a remote "Em" of millions would otherwise be built).
  static void CheckPlayable(const LevelContent& level);

  // Appends empty glasses of `capacity` slots until the record has `EmptyBottles` glasses without cubes.
  // In place and idempotent: a second call appends nothing. Returns how many empty glasses the record
  // held before.
  static int CompleteEmptyBottles(LevelContent& level, int capacity = kMaxBottleCapacity);

  // The whole preparation of the record found for `levelId` (none: std::invalid_argument naming the id):
  // checked, `MovesLeft` reset to `Quantity`, empty bottles completed on the record itself. With the
  // time-attack extra bottle (and no more empty glasses than "Em"), the level played is a copy of the
  // record with one more empty glass, so the record itself never gains a bottle nobody authored.
  // Added empty glasses have `emptyBottleCapacity` slots.
  static std::shared_ptr<LevelContent> Prepare(const std::shared_ptr<LevelContent>& record, const std::string& levelId,
                                               const TimeAttackExtraBottle& extraBottle,
                                               int emptyBottleCapacity = kMaxBottleCapacity);
};

}  // namespace Game
