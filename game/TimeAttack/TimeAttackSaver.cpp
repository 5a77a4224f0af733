/*
 * Answers the extra-time limit and the offer's flags by combining the saved state with the
 * configuration.
 */
#include "game/TimeAttack/TimeAttackSaver.h"

namespace Game {

bool TimeAttackSaver::IsAdditionalTimeByAdAllowed() const {
  const std::int32_t allowed = configs_->TimeAttackLevelConfig.AdditionalTimeRwProposalsNumber;
  // With a limit of 1, a count of 0 passes and 1 does not; 0 refuses from the start.
  return allowed < 0 || save_.AdditionalAbilitiesRwProposalsCount < allowed;
}

void TimeAttackSaver::CountAdditionalTimeByAd() {
  if (!IsAdditionalTimeByAdAllowed()) return;
  ++save_.AdditionalAbilitiesRwProposalsCount;
  Save();
}

bool TimeAttackSaver::IsExtraBottleForOneTry() const {
  // One debug switch governs both this flag and IsExtraBottleEnabled, so turning it on overrides
  // the two together.
  return save_.UseCustomExtraBottleOneRoundConfigValueDebug ? save_.IsExtraBottleForOneTryDebug
                                                             : configs_->TimeAttackLevelConfig.IsExtraBottleForOneTry;
}

bool TimeAttackSaver::IsExtraBottleEnabled() const {
  return save_.UseCustomExtraBottleOneRoundConfigValueDebug ? save_.IsExtraBottleEnabledDebug
                                                             : configs_->TimeAttackLevelConfig.IsExtraBottleEnabled;
}

}  // namespace Game
