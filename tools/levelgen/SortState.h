#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/SortGame/Rules/LevelContent.h"
#include "game/SortGame/Rules/PourRules.h"

namespace levelgen {

using Game::Glass;
using Game::LevelContent;

// The glasses a level is played with: its own and the empty ones the level builder adds to reach "Em".
std::vector<Glass> PlayedGlasses(const LevelContent& level);

// One pour: the top run of bottle `from` into bottle `to`, as many cubes as fit (indices into the played
// glasses of the level).
struct SortMove {
  int from = 0;
  int to = 0;
  bool operator==(const SortMove&) const = default;
};

// The bottles of a sort field packed one per 32-bit word: four 4-bit slots (colour id + 1, bottom first),
// then the cube count and the capacity. Packing makes a state cheap to copy, compare and hash, and the
// canonical form (the words sorted) treats the bottles as a multiset, which is what the rules see.
class SortState {
 public:
  static constexpr int kMaxCapacity = 4;
  static constexpr int kMaxColours = 15;
  static constexpr int kMaxBottles = 16;

  // Builds the field as the level builder does: -1 slots are skipped wherever they stand. Throws
  // ContentError for a field the packing cannot hold.
  static SortState FromGlasses(const std::vector<Glass>& glasses);

  explicit SortState(std::vector<std::uint32_t> bottles) : bottles_(std::move(bottles)) {}

  int BottleCount() const { return static_cast<int>(bottles_.size()); }
  const std::vector<std::uint32_t>& Bottles() const { return bottles_; }

  // The pour rule of a plain sort level (no any-colour rule) between two different bottles.
  bool CanPour(int from, int to) const;
  // Pours and returns how many cubes moved.
  int Pour(int from, int to);

  bool IsSolved() const;
  std::vector<std::uint32_t> Canonical() const;

  // Cubes of each colour id, for the checks that every colour can fill whole bottles.
  std::vector<int> ColourCounts() const;

  std::string Describe() const;

  // Word helpers.
  static int Count(std::uint32_t bottle) { return static_cast<int>((bottle >> 16) & 7U); }
  static int Capacity(std::uint32_t bottle) { return static_cast<int>((bottle >> 20) & 7U); }
  // Colour id + 1 at slot i (0 = bottom); 0 for no cube.
  static int Slot(std::uint32_t bottle, int i) { return static_cast<int>((bottle >> (4 * i)) & 15U); }
  static int Top(std::uint32_t bottle) { return Count(bottle) == 0 ? 0 : Slot(bottle, Count(bottle) - 1); }
  // The rule book's view of a packed bottle.
  static int TopColour(std::uint32_t bottle) { return Top(bottle) - 1; }
  static int FreeSlots(std::uint32_t bottle) { return Capacity(bottle) - Count(bottle); }
  // Inline: the solver asks them for every pair of bottles of every state.
  static bool CanTake(std::uint32_t target, std::uint32_t source) {
    return Game::PourRules::CanTake(Count(target), Capacity(target), TopColour(target), TopColour(source), false);
  }
  static int PourCount(std::uint32_t source, std::uint32_t target) {
    return Game::PourRules::PourCount(TopRun(source), FreeSlots(target));
  }
  static int TopRun(std::uint32_t bottle);
  static bool IsComplete(std::uint32_t bottle);
  static bool IsSingleColour(std::uint32_t bottle) { return Count(bottle) > 0 && TopRun(bottle) == Count(bottle); }
  static bool IsEmpty(std::uint32_t bottle) { return Count(bottle) == 0; }
  static std::uint32_t Make(const std::vector<int>& colourIdsBottomUp, int capacity);
  // Moves `amount` cubes of the source's top colour; the caller has checked the rule.
  static void PourWords(std::uint32_t& source, std::uint32_t& target, int amount);

 private:
  std::vector<std::uint32_t> bottles_;
};

}  // namespace levelgen
