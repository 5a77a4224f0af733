/*
 * Keeps the saved level number and attempt count up to date and tells whether a time-attack level
 * is being played. Each change goes to the shared save and is followed by a save request.
 */
#include "game/TimeAttack/TimeAttackLevelProvider.h"

#include "game/Shared/TimeAttackSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

bool IsTimeAttackPlaying(const IChallengesLevelProvider& challenges) {
  if (!challenges.Active()) return false;
  const auto challenge = challenges.CurrentChallenge();
  return challenge && challenge->IsTimeAttack;
}

void TimeAttackLevelProvider::Initialize() {
  levelCompleted_ = signalBus_->Subscribe<TimeAttackLevelCompleted>([this] { ResetAttempts(); });
  // The debug jump zeroes the attempts whichever mode is played.
  moveToLevel_ = signalBus_->Subscribe<MoveToLevel>([this] { ResetAttempts(); });
}

void TimeAttackLevelProvider::MoveTo(std::int32_t level) {
  TimeAttackSave& save = saver_->CurrentSave();
  // The count belongs to one level; left alone, ads watched on the previous level would use up the
  // new one's limit. Attempts are not touched here.
  save.AdditionalAbilitiesRwProposalsCount = 0;
  save.CurrentLevel = level;
  saver_->Save();
}

void TimeAttackLevelProvider::ResetAttempts() {
  saver_->CurrentSave().AttemptCount = 0;
  saver_->Save();
}

bool TimeAttackLevelProvider::IsTimeAttackRunning() const { return IsTimeAttackPlaying(*challenges_); }

void TimeAttackLevelProvider::AddAttempt() {
  ++saver_->CurrentSave().AttemptCount;
  saver_->Save();
}

}  // namespace Game
