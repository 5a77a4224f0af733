/*
 * Packs glasses into 32-bit words and carries out pours directly on those words. FromGlasses
 * checks the limits of the packing and hands each glass to Make; after that the code trusts the
 * counts and slots in the words. Whether a bottle is complete is asked of the game's own
 * PourRules, so the tool and the game share one definition. Free slots are kept at zero, which
 * lets equal bottles compare as equal words and lets Canonical be a plain sort.
 */
#include "tools/levelgen/SortState.h"

#include <algorithm>

#include "game/SortGame/Rules/SortLevelPreparation.h"
#include "tools/levelgen/ContentJson.h"

namespace levelgen {

std::vector<Glass> PlayedGlasses(const LevelContent& level) {
  // Worked on as a copy, since the completion step changes the level it is given.
  LevelContent played = level;
  Game::SortLevelPreparation::CompleteEmptyBottles(played);
  return played.Glasses;
}

// Slots hold id + 1 so that 0 can mean no cube; with 4 bits that leaves ids 0 to 14. Ids 0, 1, 1,
// 1 in capacity 4 give 0x442221: capacity 4, count 4, then the slots with the bottom one in the
// lowest digit.
std::uint32_t SortState::Make(const std::vector<int>& colourIdsBottomUp, int capacity) {
  std::uint32_t word = static_cast<std::uint32_t>(capacity) << 20;
  word |= static_cast<std::uint32_t>(colourIdsBottomUp.size()) << 16;
  for (std::size_t i = 0; i < colourIdsBottomUp.size(); ++i) {
    word |= static_cast<std::uint32_t>(colourIdsBottomUp[i] + 1) << (4 * i);
  }
  return word;
}

SortState SortState::FromGlasses(const std::vector<Glass>& glasses) {
  if (glasses.size() > kMaxBottles) {
    throw ContentError("more than " + std::to_string(kMaxBottles) + " bottles");
  }
  std::vector<std::uint32_t> bottles;
  for (const auto& glass : glasses) {
    const int capacity = static_cast<int>(glass.Colors.size());
    if (capacity < 1 || capacity > kMaxCapacity) {
      throw ContentError("a glass of capacity " + std::to_string(capacity) + " (1 to 4 supported)");
    }
    std::vector<int> cubes;
    for (int colour : glass.Colors) {
      if (colour >= kMaxColours) {
        throw ContentError("colour id " + std::to_string(colour) + " out of range");
      }
      // Gaps close up: {0, -1, 1, -1} becomes two cubes in the lowest two slots, while the
      // capacity stays 4.
      if (colour >= 0) {
        cubes.push_back(colour);
      }
    }
    bottles.push_back(Make(cubes, capacity));
  }
  return SortState(std::move(bottles));
}

// Counts equal cubes downwards from the top: [cabb] gives 2, a bottle of one colour gives its
// whole count, an empty one 0.
int SortState::TopRun(std::uint32_t bottle) {
  const int count = Count(bottle);
  if (count == 0) {
    return 0;
  }
  const int top = Slot(bottle, count - 1);
  int run = 1;
  while (run < count && Slot(bottle, count - 1 - run) == top) {
    ++run;
  }
  return run;
}

bool SortState::IsComplete(std::uint32_t bottle) {
  return Game::PourRules::IsCompleted(Count(bottle), Capacity(bottle), TopRun(bottle));
}

// Needs `amount` to be no more than the source's top run and the target's free slots. Pouring one
// cube from 0x442221 into 0x430213 gives 0x430221 and 0x442213.
void SortState::PourWords(std::uint32_t& source, std::uint32_t& target, int amount) {
  const std::uint32_t colour = static_cast<std::uint32_t>(Top(source));
  const int sourceCount = Count(source);
  const int targetCount = Count(target);
  for (int i = 0; i < amount; ++i) {
    // The emptied slot must go back to zero: the next pour into it ORs the colour in, and leftover
    // bits would also make equal bottles differ as words.
    source &= ~(15U << (4 * (sourceCount - 1 - i)));
    target |= colour << (4 * (targetCount + i));
  }
  source = (source & ~(7U << 16)) | (static_cast<std::uint32_t>(sourceCount - amount) << 16);
  target = (target & ~(7U << 16)) | (static_cast<std::uint32_t>(targetCount + amount) << 16);
}

// Index -1 or one past the end is answered with false, so unchecked moves can be passed in here,
// but not to Pour.
bool SortState::CanPour(int from, int to) const {
  if (from == to || from < 0 || to < 0 || from >= BottleCount() || to >= BottleCount()) {
    return false;
  }
  return CanTake(bottles_[static_cast<std::size_t>(to)], bottles_[static_cast<std::size_t>(from)]);
}

int SortState::Pour(int from, int to) {
  auto& source = bottles_[static_cast<std::size_t>(from)];
  auto& target = bottles_[static_cast<std::size_t>(to)];
  const int amount = PourCount(source, target);
  PourWords(source, target, amount);
  return amount;
}

bool SortState::IsSolved() const {
  return std::all_of(bottles_.begin(), bottles_.end(),
                     [](std::uint32_t bottle) { return IsEmpty(bottle) || IsComplete(bottle); });
}

// Two fields that differ just in the order of their bottles give the same vector. Capacity and
// count sit in the high bits, so among bottles of one capacity the empty ones come first.
std::vector<std::uint32_t> SortState::Canonical() const {
  std::vector<std::uint32_t> sorted = bottles_;
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

std::vector<int> SortState::ColourCounts() const {
  std::vector<int> counts(kMaxColours, 0);
  for (auto bottle : bottles_) {
    for (int i = 0; i < Count(bottle); ++i) {
      // Slot values are id + 1, hence the - 1; the loop stops at the count, so a free slot's 0 is
      // not reached.
      ++counts[static_cast<std::size_t>(Slot(bottle, i) - 1)];
    }
  }
  return counts;
}

std::string SortState::Describe() const {
  std::string text;
  for (auto bottle : bottles_) {
    text += '[';
    for (int i = 0; i < Capacity(bottle); ++i) {
      text += i < Count(bottle) ? static_cast<char>('a' + Slot(bottle, i) - 1) : '.';
    }
    text += ']';
  }
  return text;
}

}  // namespace levelgen
