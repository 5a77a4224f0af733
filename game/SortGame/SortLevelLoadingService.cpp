/*
 * Serves sort level records from the mode's configuration and finds a level id's place in the
 * order.
 */
#include "game/SortGame/SortLevelLoadingService.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Game {

std::shared_ptr<LevelContent> SortLevelLoadingService::LoadLevelContent(const std::string& levelModelId) {
  engine::Log::Info("<color=yellow>" + levelModelId + "</color>");
  return configs_->GetLevelContent(levelModelId);
}

// Places count from 1, tutorials first: after one tutorial, the second main level is 3. Ids must
// match exactly, and a repeated id gives its first place.
int SortLevelLoadingService::GetLevelNumber(const std::string& levelId) const {
  const ModeLevelsOrder& order = configs_->LevelsOrder.Vantrel;
  int place = 1;
  for (const auto* list : {&order.TutorialLevelsOrder, &order.MainLevelsOrder}) {
    const auto found = std::find(list->begin(), list->end(), levelId);
    if (found != list->end()) return place + static_cast<int>(found - list->begin());
    place += static_cast<int>(list->size());
  }
  return -1;
}

}  // namespace Game
