/*
 * Looks up a rank's goal with find, so asking never adds an entry.
 */
#include "game/Shared/Configs/RankSystemConfig.h"

namespace Game {

std::int32_t RankSystemConfig::GoalFor(std::int32_t rank) const {
  const auto found = RankGoals.Entries.find(rank);
  return found == RankGoals.Entries.end() ? 0 : found->second;
}

}  // namespace Game
