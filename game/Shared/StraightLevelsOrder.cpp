/*
 * Finds the level id for a level number. GetLevelOrder answers from the cache or asks Find, which
 * tries the tutorials, then the main list, and leaves later positions to PastTheEnd. A record that
 * cannot answer throws through Refuse, while LimitsProblem returns list and start-number problems
 * as text.
 */
#include "game/Shared/StraightLevelsOrder.h"

#include <stdexcept>

#include "engine/math/Random.h"

namespace Game {
namespace {

[[noreturn]] void Refuse(GameMode mode, const std::string& what) {
  throw std::invalid_argument(std::string("\"") + StraightLevelsOrder::Key + "\" for " + ToString(mode) + ": " + what);
}

std::optional<std::string> StartNumberProblem(std::int32_t number, std::size_t count, const char* name) {
  if (number >= 1 && static_cast<std::size_t>(number) <= count) return std::nullopt;
  return std::string(name) + " " + std::to_string(number) + " is outside 1 to " + std::to_string(count);
}

// A 1-based start number as a 0-based position of a main list of `count` ids.
std::size_t StartIndex(std::int32_t number, std::size_t count, const char* name, GameMode mode) {
  if (auto problem = StartNumberProblem(number, count, name)) Refuse(mode, *problem);
  return static_cast<std::size_t>(number - 1);
}

}  // namespace

LevelOrder StraightLevelsOrder::GetLevelOrder(std::int32_t levelNumber, GameMode mode) const {
  std::string key = ToString(mode) + std::to_string(levelNumber);
  // A cached answer outlasts later changes to the public fields. A refused number is not cached,
  // because Find throws before the insert.
  if (const auto cached = cache_.find(key); cached != cache_.end()) return cached->second;
  LevelOrder order = Find(levelNumber, mode);
  cache_.emplace(std::move(key), order);
  return order;
}

const std::optional<ModeLevelsOrder>& StraightLevelsOrder::GetModeLevelOrder(GameMode mode) const {
  return mode == GameMode::Sort ? Vantrel : Mordane;
}

std::optional<std::string> StraightLevelsOrder::LimitsProblem(GameMode mode) const {
  const std::optional<ModeLevelsOrder>& lists = GetModeLevelOrder(mode);
  if (!lists) return "no level lists";
  const std::size_t main = lists->MainLevelsOrder.size();
  if (main == 0) return "an empty MainLevelsOrder";
  // With cycling off neither start number is used, so their values are not checked.
  if (!CyclingEnabled) return std::nullopt;
  return RandomEnabled ? StartNumberProblem(RandomStartNumber, main, "RandomStartNumber")
                       : StartNumberProblem(CyclingStartNumber, main, "CyclingStartNumber");
}

LevelOrder StraightLevelsOrder::Find(std::int32_t levelNumber, GameMode mode) const {
  if (levelNumber < 1) Refuse(mode, "level number " + std::to_string(levelNumber) + " is below 1");
  const std::optional<ModeLevelsOrder>& lists = GetModeLevelOrder(mode);
  if (!lists) Refuse(mode, "no level lists");
  const auto number = static_cast<std::size_t>(levelNumber);
  const std::size_t tutorials = lists->TutorialLevelsOrder.size();
  // Tutorials are answered before the main list is looked at, so they work even when that list is
  // empty.
  if (number <= tutorials) return LevelOrder(lists->TutorialLevelsOrder[number - 1], true);

  const std::vector<std::string>& main = lists->MainLevelsOrder;
  if (main.empty()) Refuse(mode, "an empty MainLevelsOrder");
  // With 2 tutorials, level 3 gives 3 - 2 - 1 = 0, the first main id. The number is above the
  // tutorial count here, so the unsigned subtraction cannot wrap.
  const std::size_t index = number - tutorials - 1;
  if (index < main.size()) return LevelOrder(main[index], false);
  return LevelOrder(main[PastTheEnd(index, main.size(), mode)], false);
}

std::size_t StraightLevelsOrder::PastTheEnd(std::size_t index, std::size_t mainCount, GameMode mode) const {
  if (!CyclingEnabled) return mainCount - 1;
  if (RandomEnabled) {
    const std::size_t first = StartIndex(RandomStartNumber, mainCount, "RandomStartNumber", mode);
    // The upper bound has to be exclusive: start 3 of 5 ids allows positions 2 to 4.
    return static_cast<std::size_t>(
        engine::Random::Shared().Range(static_cast<int>(first), static_cast<int>(mainCount)));
  }
  const std::size_t first = StartIndex(CyclingStartNumber, mainCount, "CyclingStartNumber", mode);
  // With 5 ids and start 3, first is 2: index 5 gives 0 % 3 + 2 = 2, and index 8 gives 2 again.
  // StartIndex keeps first below mainCount, so the divisor is at least 1.
  return (index - mainCount) % (mainCount - first) + first;
}

}  // namespace Game
