/*
 * Each setter changes the in-memory record first and then calls ScheduleSave, a pair that a new
 * setter needs too. SetShownOnLevel takes its three levels from one Read, so they belong to the
 * same moment.
 */
#include "game/SignupRewardSystem/SignupRewardSystemSaver.h"

namespace Game {

void SignupRewardSystemSaver::IncreaseShowCount() {
  ++save_.ShowCount;
  ScheduleSave();
}

void SignupRewardSystemSaver::SetShownOnLevel() {
  const Ads::AdLevelState now = levels_->Read();
  save_.ShownOnLevelMordane = now.MordaneLevelNumber;
  save_.ShownOnLevelSort = now.SortLevelNumber;
  save_.ShownOnLevelTimeAttack = now.TimeAttackLevelNumber;
  ScheduleSave();
}

void SignupRewardSystemSaver::SetVisited(bool visited) {
  // Clearing the flag keeps the old stamp, so Time alone doesn't tell whether a sign-up is
  // pending.
  if (visited) save_.Time = Now();
  save_.Visited = visited;
  ScheduleSave();
}

void SignupRewardSystemSaver::SetUsed() {
  save_.Used = true;
  ScheduleSave();
}

void SignupRewardSystemSaver::SetToken(std::string token) {
  save_.Token = std::move(token);
  ScheduleSave();
}

void SignupRewardSystemSaver::SetShowTime() {
  save_.ShowTime = Now();
  ScheduleSave();
}

Corvath::Saves::UtcTime SignupRewardSystemSaver::Now() const {
  // Drops anything finer than a millisecond.
  return std::chrono::time_point_cast<std::chrono::milliseconds>(clock_->UtcNow());
}

}  // namespace Game
