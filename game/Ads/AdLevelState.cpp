/*
 * Copies the mode, the challenge and the level counters out of the providers into one value, then
 * answers from that copy alone which name prefix and which level number an ad uses.
 */
#include "game/Ads/AdLevelState.h"

namespace Game::Ads {

AdLevelState AdLevelState::Read(LevelProvider& levels, const IChallengesLevelProvider& challenges,
                                const ITimeAttackLevelProvider& timeAttack) {
  AdLevelState state;
  state.Mode = levels.CurrentMode();
  state.ChallengeActive = challenges.Active();
  state.Challenge = challenges.CurrentChallenge();
  state.CurrentLevelNumber = levels.CurrentLevelNumber();
  state.MordaneLevelNumber = levels.CurrentMordaneLevelNumber().Get();
  state.SortLevelNumber = levels.CurrentSortLevelNumber().Get();
  state.TimeAttackLevelNumber = timeAttack.CurrentLevel();
  return state;
}

std::string AdLevelState::ModePrefix() const {
  if (!ChallengeActive) return ToString(Mode);
  return InTimeAttack() ? "TimeAttack" : "Challenges";
}

std::int32_t AdLevelState::InterstitialLevel() const {
  // Goes first because time attack is itself an active challenge with Challenge set: the next test
  // would return Challenge->LevelNumber for it.
  if (InTimeAttack()) return TimeAttackLevelNumber;
  if (ChallengeActive && Challenge) return Challenge->LevelNumber;
  return CurrentLevelNumber;
}

}  // namespace Game::Ads
