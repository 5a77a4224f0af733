#pragma once

#include <string>
#include <vector>

#include "framework/configs/ConfigJson.h"

namespace Game {

// The authored level ids of one mode: the tutorial levels first, then the main list.
struct ModeLevelsOrder {
  std::vector<std::string> TutorialLevelsOrder;
  std::vector<std::string> MainLevelsOrder;
};
MORDANE_CONFIG_RECORD(ModeLevelsOrder, TutorialLevelsOrder, MainLevelsOrder)

}  // namespace Game
