/*
 * Keeps the current mode, a level number and attempt count for each mode, and the level built from
 * them. Mode switches, the next-level step and challenge preparation all go through MoveTo, which
 * builds the level, stores its number and schedules a save. CurrentLevelNumber picks between the
 * mode's own counter and the active challenge, so currentMode_ has to be set before it is called.
 * While a challenge is active the saved counters stay as they are.
 */
#include "game/Shared/LevelProvider.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/saves/SaveRanges.h"
#include "game/Shared/SaturatedInt.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

LevelProvider::LevelProvider(std::shared_ptr<Corvath::Saves::SaveableServices> saves,
                             std::shared_ptr<ILevelBuilder> levelBuilder, std::shared_ptr<engine::SignalBus> signalBus,
                             std::shared_ptr<IChallengesLevelProvider> challenges,
                             std::shared_ptr<ITimeAttackLevelProvider> timeAttack)
    : SaveableComponent(std::move(saves)),
      levelBuilder_(std::move(levelBuilder)),
      signalBus_(std::move(signalBus)),
      challenges_(std::move(challenges)),
      timeAttack_(std::move(timeAttack)) {}

void LevelProvider::Initialize() {
  SaveableComponent::Initialize();
  switchToMordane_ = signalBus_->Subscribe<Flow::SwitchToMordane>([this] { SwitchTo(GameMode::Mordane); });
  switchToSort_ = signalBus_->Subscribe<Flow::SwitchToSort>([this] { SwitchTo(GameMode::Sort); });
  levelCompleted_ = signalBus_->Subscribe<LevelCompleted>([this] { ResetAttempts(); });
}

std::int32_t LevelProvider::CurrentLevelNumber() {
  // Stays empty when no challenge is active or the provider has none to give; the mode's own
  // counter is then used.
  const std::optional<ChallengeLevelInfo> challenge = IsChallengeActive() ? challenges_->CurrentChallenge() : std::nullopt;
  if (currentMode_ == GameMode::Mordane) {
    return challenge ? challenge->ModeLevelNumber : currentMordaneLevelNumber_.Get();
  }
  if (!challenge) return currentSortLevelNumber_.Get();
  // Time attack is looked at only outside the Mordane mode, which has returned its number above.
  return challenge->IsTimeAttack ? timeAttack_->CurrentLevel() : challenge->ModeLevelNumber;
}

void LevelProvider::MoveToNext() {
  MoveTo(SaturatedAdd(CurrentLevelNumber(), 1));
  // Reached only when MoveTo returns; if building the level throws, the session count does not
  // rise.
  ++currentSessionPlayedLevelsCount_;
}

void LevelProvider::MoveTo(std::int32_t levelNumber) {
  // A level that cannot be built leaves no level, rather than the one before (maybe of the other mode).
  currentLevel_.reset();
  // If this throws, the counters below keep their old values and no save is scheduled, so a failed
  // build does not change the progress.
  currentLevel_ = levelBuilder_->BuildLevel(levelNumber, currentMode_);
  // A challenge level has its own numbering; storing it would overwrite the player's place in the
  // mode.
  if (!IsChallengeActive()) {
    if (currentMode_ == GameMode::Sort) currentSortLevelNumber_.SetTo(levelNumber);
    if (currentMode_ == GameMode::Mordane) currentMordaneLevelNumber_.SetTo(levelNumber);
  }
  ScheduleSave();
}

std::shared_ptr<Level> LevelProvider::GetLevelByNumber(std::int32_t levelNumber) {
  return levelBuilder_->BuildLevel(levelNumber, currentMode_);
}

bool LevelProvider::IsTutorialLevel() {
  // Before a level could be built the counter tells the same.
  const std::int32_t number = currentLevel_ ? currentLevel_->LevelNumber() : CurrentLevelNumber();
  // In the sort mode levels 1 and 2 are tutorials and level 3 is not; in the Mordane mode only
  // level 1 is.
  return number <= TutorialLevelsCount();
}

std::int32_t LevelProvider::TutorialLevelsCount() const { return currentMode_ == GameMode::Sort ? 2 : 1; }

// Rebuilds at the number CurrentLevelNumber gives, without advancing, so the active challenge's
// level replaces the one built before.
void LevelProvider::PrepareChallengeLevel() {
  const std::int32_t levelNumber = CurrentLevelNumber();
  engine::Log::Info("<color=yellow>" + std::to_string(levelNumber) + "</color>");
  MoveTo(levelNumber);
}

LevelSave LevelProvider::Serialize() {
  LevelSave save;
  save.MordaneLevel = currentMordaneLevelNumber_.Get();
  save.SortLevel = currentSortLevelNumber_.Get();
  save.MordaneAttemptsCount = mordaneAttemptsCount_;
  save.SortAttemptsCount = sortAttemptsCount_;
  save.Mode = currentMode_;
  return save;
}

void LevelProvider::Deserialize(const LevelSave& save, Corvath::Saves::UtcTime) {
  using Corvath::Saves::SavedAtLeast;
  // Level numbers start at 1, counts at 0.
  currentMordaneLevelNumber_.SetTo(SavedAtLeast(save.MordaneLevel, 1, "LevelSave", "MordaneLevel"));
  currentSortLevelNumber_.SetTo(SavedAtLeast(save.SortLevel, 1, "LevelSave", "SortLevel"));
  currentMode_ = save.Mode;
  mordaneAttemptsCount_ = SavedAtLeast(save.MordaneAttemptsCount, 0, "LevelSave", "MordaneAttemptsCount");
  sortAttemptsCount_ = SavedAtLeast(save.SortAttemptsCount, 0, "LevelSave", "SortAttemptsCount");
  // Needs the counters and the mode restored above, because it reads both to choose the number.
  const std::int32_t levelNumber = CurrentLevelNumber();
  // A failed build is caught so that the restored counters and mode survive; currentLevel_ is then
  // null until a later build succeeds.
  try {
    currentLevel_ = levelBuilder_->BuildLevel(levelNumber, currentMode_);
  } catch (const std::exception& error) {
    // Refusing the record would start from level 1 and the next save would write that over the progress.
    currentLevel_.reset();
    engine::Log::Error("[LevelProvider] The saved level " + std::to_string(levelNumber) + " of " + ToString(currentMode_) +
                       " cannot be built; it is built at the next mode switch: " + error.what());
  }
}

void LevelProvider::SwitchTo(GameMode mode) {
  // Set first, since both CurrentLevelNumber and MoveTo work on the current mode: the switch
  // resumes at the new mode's own number.
  currentMode_ = mode;
  MoveTo(CurrentLevelNumber());
  currentSessionPlayedLevelsCount_ = 0;
}

void LevelProvider::ResetAttempts() {
  // Completing a challenge level leaves the attempt counts of the ordinary levels untouched.
  if (IsChallengeActive()) return;
  if (currentMode_ == GameMode::Mordane) mordaneAttemptsCount_ = 0;
  if (currentMode_ == GameMode::Sort) sortAttemptsCount_ = 0;
}

}  // namespace Game
