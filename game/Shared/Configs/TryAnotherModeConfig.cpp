/*
 * Decides from the provider's mode and level numbers whether to suggest the other mode, and finds
 * a mode's praise phrases. Both directions need a listed level and the other mode still below
 * level 2. PhrasesFor returns a pointer into PraisePhrasesList, so changing that list may
 * invalidate it.
 */
#include "game/Shared/Configs/TryAnotherModeConfig.h"

#include <algorithm>

#include "game/Shared/LevelProvider.h"

namespace Game {
namespace {

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

const ModePraisePhrases* TryAnotherModeConfig::PhrasesFor(Game::GameMode gameMode) const {
  const auto found = std::find_if(PraisePhrasesList.begin(), PraisePhrasesList.end(),
                                  [gameMode](const ModePraisePhrases& phrases) { return phrases.GameMode == gameMode; });
  return found == PraisePhrasesList.end() ? nullptr : &*found;
}

bool TryAnotherModeConfig::CheckIfNeedToShowWindow(LevelProvider& levelProvider) const {
  switch (levelProvider.CurrentMode()) {
    case Game::GameMode::Sort:
      // With current level 6, the completed level 5 is the one looked up.
      return Contains(SortLevelsToShowWindow, levelProvider.CurrentLevelNumber() - 1) &&
             levelProvider.CurrentMordaneLevelNumber().Get() < 2;
    case Game::GameMode::Mordane:
      return Contains(ShapesLevelsToShowWindow, levelProvider.CurrentLevelNumber()) &&
             levelProvider.CurrentSortLevelNumber().Get() < 2;
    default:
      return false;
  }
}

}  // namespace Game
