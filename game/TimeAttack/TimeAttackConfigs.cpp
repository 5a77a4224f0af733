/*
 * Finds a level record by id for const and mutable callers through one linear search, and
 * registers the time-attack configuration.
 */
#include "game/TimeAttack/TimeAttackConfigs.h"

#include <algorithm>
#include <utility>

#include "framework/Scripts/Utils/StringExtensions.h"
#include "framework/configs/AutoConfigurableRegistry.h"

namespace Game {

const ChallengeConfig* TimeAttackLevelsContentConfig::GetLevelById(const std::string& levelId) const {
  const auto found = std::find_if(levels.begin(), levels.end(), [&levelId](const ChallengeConfig& level) {
    return Corvath::Utils::StringExtensions::EqualsIgnoreCase(level.ChallengeLevelId, levelId);
  });
  return found == levels.end() ? nullptr : &*found;
}

ChallengeConfig* TimeAttackLevelsContentConfig::GetLevelById(const std::string& levelId) {
  // std::as_const picks the const overload; without it this would call itself forever. Dropping
  // const is sound because this object is mutable.
  return const_cast<ChallengeConfig*>(std::as_const(*this).GetLevelById(levelId));
}

}  // namespace Game

MORDANE_AUTO_CONFIGURABLE(TimeAttackConfigs, Game::TimeAttackConfigs)
