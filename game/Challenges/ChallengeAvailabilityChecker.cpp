/*
 * Decides which challenges are open by comparing a configured target with the player's current
 * level, and combines that with saved progress to find the next one to offer.
 */
#include "game/Challenges/ChallengeAvailabilityChecker.h"

namespace Game {

bool ChallengeAvailabilityChecker::IsChallengeAvailable(const ChallengeConfig& config) const {
  const std::int32_t target = config.OpenRule.TargetLevel;
  switch (config.OpenRule.Mode) {
    case ChallengeRuleMode::Sort:
      // Strictly less, because the current level is still unfinished: target 10 stays closed at
      // level 10 and opens at 11.
      return target < levels_->CurrentSortLevelNumber().Get();
    case ChallengeRuleMode::Mordane:
      return target < levels_->CurrentMordaneLevelNumber().Get();
    case ChallengeRuleMode::TimeAttack:
      return target < timeAttack_->CurrentLevel();
    // A mode without a counter keeps the challenge closed.
    default:
      return false;
  }
}

bool ChallengeAvailabilityChecker::IsChallengeAvailable(const ChallengeLevelInfo& challenge) const {
  const ChallengeData* loaded = challenges_->Find(challenge.LevelNumber);
  return loaded && IsChallengeAvailable(*loaded->Config);
}

bool ChallengeAvailabilityChecker::PreviousChallengeCompleted(const ChallengeConfig& config) const {
  // Numbers below 2 have no predecessor to check; number 5 asks whether 4 is completed.
  return config.LevelNumber < 2 || saver_->IsCompleted(config.LevelNumber - 1);
}

std::string ChallengeAvailabilityChecker::GetNewChallengeAvailable() const {
  for (const ChallengeData& challenge : challenges_->ChallengesData()) {
    const ChallengeConfig& config = *challenge.Config;
    if (!saver_->IsUnlocked(config.LevelNumber) && IsChallengeAvailable(config) && PreviousChallengeCompleted(config)) {
      return config.ChallengeLevelId;
    }
  }
  return {};
}

}  // namespace Game
