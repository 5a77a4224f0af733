/*
 * Translates between level numbers and gathered-figure ids by counting through the tutorial and
 * main lists as one sequence.
 */
#include "game/ShapesGame/Level/MordaneLevelLoadingService.h"

#include "engine/math/Random.h"
#include "framework/Scripts/Utils/EnumerableExtensions.h"

namespace Game::Shapes {

std::string MordaneLevelLoadingService::GetLevelId(int levelNumber) const {
  const ModeLevelsOrder& order = LevelsOrder().Mordane;
  const int tutorial = order.TutorialIndexOf(levelNumber, "mordane_levels_order");
  if (tutorial >= 0) return order.TutorialLevelsOrder[static_cast<std::size_t>(tutorial)];
  // With 3 tutorials and 10 main ids, level 4 gives index 0, while level 14 gives 10, which is
  // past the end and leads to the random pick.
  const auto main = static_cast<std::size_t>(levelNumber) - order.TutorialLevelsOrder.size() - 1;
  if (main < order.MainLevelsOrder.size()) return order.MainLevelsOrder[main];
  return Corvath::Utils::EnumerableExtensions::RandomElement(order.MainLevelsOrder, engine::Random::Shared());
}

int MordaneLevelLoadingService::GetLevelNumber(const std::string& levelId) const {
  const ModeLevelsOrder& order = LevelsOrder().Mordane;
  int number = 1;
  for (const auto* list : {&order.TutorialLevelsOrder, &order.MainLevelsOrder}) {
    for (const std::string& id : *list) {
      // The first match wins, so an id in both lists gets its tutorial number.
      if (id == levelId) return number;
      ++number;
    }
  }
  return 0;
}

}  // namespace Game::Shapes
