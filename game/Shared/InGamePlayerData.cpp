/*
 * Keeps the last played mode and level in one pair of fields that each new record overwrites. The
 * level signals subscribed in Initialize() and the two handlers called by other features both end
 * in Record(). The overall level number is worked out anew on each call and stored nowhere.
 */
#include "game/Shared/InGamePlayerData.h"

#include "game/Shared/SaturatedInt.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

InGamePlayerData::InGamePlayerData(std::shared_ptr<engine::SignalBus> signalBus,
                                   std::shared_ptr<LevelProvider> levelProvider,
                                   std::shared_ptr<IChallengesLevelProvider> challenges,
                                   std::shared_ptr<IGameStatusProvider> gameStatus,
                                   std::shared_ptr<ITimeAttackLevelProvider> timeAttack)
    : signalBus_(std::move(signalBus)),
      levelProvider_(std::move(levelProvider)),
      challenges_(std::move(challenges)),
      gameStatus_(std::move(gameStatus)),
      timeAttack_(std::move(timeAttack)) {}

void InGamePlayerData::Initialize() {
  levelStarted_ = signalBus_->Subscribe<LevelStarted>([this] { RecordPlayedLevel(); });
  levelCompleting_ = signalBus_->Subscribe<LevelCompleting>([this] { RecordPlayedLevel(); });
  // Giving up in the level-failed window comes after the level already counted as ended.
  levelFailing_ = signalBus_->Subscribe<LevelFailing>([this] {
    if (!gameStatus_->CurrentStatus()->IsFinalState()) RecordPlayedLevel();
  });
}

// Counters at the top of their range add up to no more than the range holds.
std::int32_t InGamePlayerData::GetOverallLevelNum() {
  // Widening the first counter makes the whole sum 64-bit, so it cannot overflow before it is
  // saturated. The 3 takes off the level not yet passed in each of the three counters: levels 5, 3
  // and 2 give 7.
  return SaturatedInt32(std::int64_t{levelProvider_->CurrentMordaneLevelNumber().Get()} +
                        levelProvider_->CurrentSortLevelNumber().Get() + timeAttack_->CurrentLevel() - 3);
}

void InGamePlayerData::OnChallengeCompleted() {
  if (const auto challenge = challenges_->CurrentChallenge()) Record(ChallengesMode, challenge->LevelNumber);
}

void InGamePlayerData::OnTimeAttackLevelCompleting() { Record(TimeAttackMode, timeAttack_->CurrentLevel()); }

void InGamePlayerData::RecordPlayedLevel() {
  // CurrentChallenge() keeps its answer after the challenge is over, so Active() is asked first;
  // without it a later ordinary level would be recorded as a challenge.
  const auto challenge = challenges_->Active() ? challenges_->CurrentChallenge() : std::nullopt;
  if (challenge && challenge->IsTimeAttack) return Record(TimeAttackMode, timeAttack_->CurrentLevel());
  if (challenge) return Record(ChallengesMode, challenge->LevelNumber);
  Record(ToString(levelProvider_->CurrentMode()), levelProvider_->CurrentLevelNumber());
}

void InGamePlayerData::Record(std::string mode, std::int32_t levelNumber) {
  lastPlayedMode_ = std::move(mode);
  lastPlayedLevelNum_ = levelNumber;
}

}  // namespace Game
