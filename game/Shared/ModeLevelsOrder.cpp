/*
 * Tells which list serves a level number, using the shared index rule, and finds the first reason
 * why a mode's lists cannot be played.
 */
#include "game/Shared/ModeLevelsOrder.h"

#include "game/Shared/LevelListsIndex.h"

namespace Game {

int ModeLevelsOrder::TutorialIndexOf(int levelNumber, const char* key) const {
  return LevelListsTutorialIndex(TutorialLevelsOrder.size(), MainLevelsOrder.empty(), levelNumber, key);
}

std::optional<std::string> ModeLevelsOrder::Problem(const std::function<bool(const std::string&)>& isKnown) const {
  if (MainLevelsOrder.empty()) return "the MainLevelsOrder is empty";
  // An empty tutorial list is accepted; only ids that are present get checked.
  for (const auto* list : {&TutorialLevelsOrder, &MainLevelsOrder}) {
    for (const std::string& id : *list) {
      if (!isKnown(id)) return "the level id \"" + id + "\" has no level record";
    }
  }
  return std::nullopt;
}

}  // namespace Game
