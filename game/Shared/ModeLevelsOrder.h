#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/configs/ConfigJson.h"

namespace Game {

// The authored level ids of one mode: the tutorial levels first, then the main list.
struct ModeLevelsOrder {
  std::vector<std::string> TutorialLevelsOrder;
  std::vector<std::string> MainLevelsOrder;

  // The tutorial index of a 1-based level number, or -1 when the main list serves it (then known not to be
  // empty). std::invalid_argument naming the configuration key and the number for a number below 1 or an
  // empty main list that the number needs.
  int TutorialIndexOf(int levelNumber, const char* key) const;

  // Why the lists cannot be played: an empty main list, or an id that `isKnown` does not accept (the
  // mode's level records); none when they can.
  std::optional<std::string> Problem(const std::function<bool(const std::string& levelId)>& isKnown) const;
};
MORDANE_CONFIG_RECORD(ModeLevelsOrder, TutorialLevelsOrder, MainLevelsOrder)

}  // namespace Game
