/*
 * Answers whether the sort level in play is limited by time or by moves, reading its current
 * content afresh at each call.
 */
#include "game/SortGame/Tutorials/ChallengeLevelLimits.h"

#include "game/SortGame/Views/LevelInitialization.h"
#include "game/SortGame/Views/VantrelLevel.h"

namespace Game {
namespace {

// Follows provider, level, initialisation and content, giving null at the first missing link. The
// pointer is not owning, so callers use it at once and do not keep it.
const LevelContent* ContentOf(const ILevelViewProvider<VantrelLevel>& provider) {
  const VantrelLevel* level = provider.Level();
  const LevelInitialization* initialization = level != nullptr ? level->Initialization() : nullptr;
  return initialization != nullptr ? initialization->CurrentSortLevelContent().get() : nullptr;
}

}  // namespace

bool VantrelChallengeLevelLimits::IsSortLevelLimitedByTime() const {
  const LevelContent* content = ContentOf(*level_);
  return content != nullptr && content->IsLimitedByTime();
}

bool VantrelChallengeLevelLimits::IsSortLevelLimitedByMoves() const {
  const LevelContent* content = ContentOf(*level_);
  return content != nullptr && content->IsLimitedByMoves();
}

}  // namespace Game
