#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "framework/configs/ConfigJson.h"
#include "game/Shared/GameMode.h"
#include "game/Shared/LevelOrder.h"
#include "game/Shared/ModeLevelsOrder.h"

namespace Game {

// The level order of "levels_order": per mode a tutorial list, then the main list, and past the main list
// the last id again, a cycle over the main list's tail, or a random id of it.
class StraightLevelsOrder {
 public:
  static constexpr const char* Key = "levels_order";

  bool CyclingEnabled = false;
  // 1-based position in the main list at which cycling starts over.
  std::int32_t CyclingStartNumber = 1;
  bool RandomEnabled = false;
  // 1-based position of the first id a random choice may take.
  std::int32_t RandomStartNumber = 1;
  // The shapes mode's lists, also used for every mode but Sort.
  std::optional<ModeLevelsOrder> Mordane;
  std::optional<ModeLevelsOrder> Vantrel;

  // Looked up once per mode and number, so a random choice stays for the life of the process.
  // std::invalid_argument, naming the key and the mode, when the record cannot answer: a number below 1,
  // no lists or an empty main list for the mode, or a start number outside the main list.
  LevelOrder GetLevelOrder(std::int32_t levelNumber, GameMode mode) const;
  // Vantrel for Sort, Mordane otherwise; none when the record has no lists for it.
  const std::optional<ModeLevelsOrder>& GetModeLevelOrder(GameMode mode) const;
  // Why the mode's lists break the record's limits (no lists, an empty main list, the start number that
  // past the main list is used lying outside it); none when they keep them.
  std::optional<std::string> LimitsProblem(GameMode mode) const;

 private:
  LevelOrder Find(std::int32_t levelNumber, GameMode mode) const;
  std::size_t PastTheEnd(std::size_t index, std::size_t mainCount, GameMode mode) const;

  mutable std::map<std::string, LevelOrder, std::less<>> cache_;
};
MORDANE_CONFIG_RECORD(StraightLevelsOrder, CyclingEnabled, CyclingStartNumber, RandomEnabled, RandomStartNumber, Mordane,
                      Vantrel)

}  // namespace Game
