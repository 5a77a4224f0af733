#include "game/Shared/ModeLevelsOrder.h"

#include <stdexcept>

namespace Game {

int ModeLevelsOrder::TutorialIndexOf(int levelNumber, const char* key) const {
  const auto refuse = [&](const std::string& problem) {
    throw std::invalid_argument(std::string("\"") + key + "\": level " + std::to_string(levelNumber) + " " + problem);
  };
  if (levelNumber < 1) refuse("is below 1");
  const int index = levelNumber - 1;
  if (index < static_cast<int>(TutorialLevelsOrder.size())) return index;
  if (MainLevelsOrder.empty()) refuse("needs the main list, which is empty");
  return -1;
}

std::optional<std::string> ModeLevelsOrder::Problem(const std::function<bool(const std::string&)>& isKnown) const {
  if (MainLevelsOrder.empty()) return "the MainLevelsOrder is empty";
  for (const auto* list : {&TutorialLevelsOrder, &MainLevelsOrder}) {
    for (const std::string& id : *list) {
      if (!isKnown(id)) return "the level id \"" + id + "\" has no level record";
    }
  }
  return std::nullopt;
}

}  // namespace Game
