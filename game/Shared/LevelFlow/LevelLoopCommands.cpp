/*
 * Carries out the steps of the level loop, from preparing and loading a level to restarting it or
 * moving on. Preparing and loading meet through the signal bus: the prepare step fires
 * PrepareLevel and waits, until either LevelReadyToStart or a failure reported through
 * LevelLoading wakes it. Steps that depend on the mode look up its parts and do nothing when there
 * are none. A guard ends its run with Cancel, while a level that cannot be placed ends it with an
 * exception.
 */
#include "game/Shared/LevelFlow/LevelLoopCommands.h"

#include <stdexcept>
#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"
#include "framework/AsyncTools/AsyncTools.h"
#include "game/Shared/ShellSignals.h"

namespace Game {
namespace {

// The command is held weakly during the wait, so one destroyed meanwhile is neither kept alive nor
// touched.
engine::Task<void> UnlockAfter(float seconds, std::weak_ptr<Corvath::Commands::LockableCommand> command) {
  co_await Corvath::Utils::AsyncTools::GetAwaiter(seconds);
  if (auto alive = command.lock()) alive->Unlock();
}

}  // namespace

engine::Task<void> CheckIfGameEndedCommand::Execute() {
  if (status_->CurrentStatus()->IsFinalState()) Cancel();
  co_return;
}

engine::Task<void> CheckIfLevelCompletionEndedCommand::Execute() {
  // The order matters: in a final state the claim is not even tried, so a late completion leaves
  // it untouched.
  if (status_->CurrentStatus()->IsFinalState() || !claim_->TryClaim()) {
    Cancel();
    co_return;
  }
  saveHold_->Hold();
}

engine::Task<void> PrepareCurrentLevelCommand::Execute() {
  std::shared_ptr<Level> level = levels_->CurrentLevel();
  if (!level) Refuse("There is no current level to prepare");
  // Both listeners hold copies that complete the same task: true means placed, false means failed.
  // The first result stands, as TrySetResult ignores later ones.
  engine::TaskCompletionSource<bool> ready;
  // Subscribed before the request: a loader that fails does so inside it.
  engine::Subscription readySubscription =
      signalBus_->Subscribe<LevelReadyToStart>([ready]() mutable { ready.TrySetResult(true); });
  const auto failed =
      loading_->Failed().AddListener([ready](const std::string&) mutable { ready.TrySetResult(false); });
  PrepareLevel request{level};
  signalBus_->Fire(request);
  engine::Task<bool> waiting = ready.Task();
  const bool placed = co_await waiting;
  // Removed on both outcomes and before Refuse can throw, so no listener stays behind in the
  // shared LevelLoading.
  loading_->Failed().RemoveListener(failed);
  if (!placed) Refuse("Level " + std::to_string(level->LevelNumber()) + " could not be loaded");
}

// The signal goes out before the throw, since nothing after the throw would run.
void PrepareCurrentLevelCommand::Refuse(const std::string& reason) {
  signalBus_->Fire(LevelCannotBePlayed{reason});
  throw std::runtime_error(reason);
}

engine::Task<void> LoadLevelCommand::Execute() {
  // A throw here skips the delay and LevelReadyToStart, so a level that was not placed is never
  // reported ready.
  PlaceCurrentLevel();
  co_await Corvath::Utils::AsyncTools::GetAwaiter(configs_->LevelSettings.LevelLoadingDelay);
  LevelReadyToStart ready{levels_->CurrentLevel()};
  signalBus_->Fire(ready);
}

void LoadLevelCommand::PlaceCurrentLevel() {
  try {
    std::shared_ptr<Level> level = levels_->CurrentLevel();
    if (!level) throw std::runtime_error("There is no current level to load");
    engine::Log::Info("<color=green>Loading level " + std::to_string(level->LevelNumber()) +
                      " with id: " + level->Config()->LevelId + ", area: " + level->Config()->AreaId + " </color>");
    LevelAreaParent* parent = parent_->Instance();
    if (parent == nullptr) throw std::runtime_error("There is no level area parent in the scene");
    parent->SetLevel(level);
  } catch (const std::exception& error) {
    // Wakes the waiting prepare step with false; the rethrow then ends this sequence as well.
    loading_->ReportFailure(error.what());
    throw;
  }
}

void FindLevelCommand::Perform() {
  if (IModeLevelParts* mode = modes_->For(levels_->CurrentMode())) mode->FindLevelView();
}

bool CreateGameWindow::InChallengeWindow() const {
  if (!challengeWindows_ || !challenges_->Active()) return false;
  const auto challenge = challenges_->CurrentChallenge();
  return challenge && !challenge->IsTimeAttack;
}

// During a time attack without its windows this is false, and so is InChallengeWindow because
// IsTimeAttack is set, so Execute falls through to the mode's window.
bool CreateGameWindow::InTimeAttackWindow() const {
  if (!timeAttackWindows_ || !challenges_->Active()) return false;
  const auto challenge = challenges_->CurrentChallenge();
  return challenge && challenge->IsTimeAttack;
}

engine::Task<void> CreateGameWindow::Execute() {
  if (InTimeAttackWindow()) {
    timeAttackWindows_->OpenProgressWindow();
  } else if (InChallengeWindow()) {
    challengeWindows_->OpenProgressWindow();
  } else if (IModeLevelParts* mode = modes_->For(levels_->CurrentMode())) {
    mode->OpenProgressWindow(*builder_);
  }
  co_return;
}

engine::Task<void> MoveToNextLevelCommand::Execute() {
  levels_->MoveToNext();
  co_return;
}

void StartNextLevelCommand::Perform() {
  if (!challenges_->Active()) signalBus_->Fire<LevelStarting>();
}

void RestartCurrentLevelCommand::Perform() {
  IModeLevelParts* mode = modes_->For(levels_->CurrentMode());
  if (mode == nullptr) return;
  // The callback owns a share of the bus, so it can still fire if the command is gone by then.
  // Without a mode, LevelRestarted does not follow.
  mode->RestartLevel([signalBus = signalBus_] { signalBus->Fire<LevelRestarted>(); });
}

void CleanUpLevelCommand::Perform() {
  if (LevelAreaParent* parent = parent_->Instance()) parent->CleanUp();
}

engine::Task<void> LevelDelayCommand::Execute() {
  co_await Corvath::Utils::AsyncTools::GetAwaiter(Delay(configs_->LevelSettings));
}

void WaitBeforeLevelCompletedCommand::Perform() {
  // Locked before the timer starts, so the unlock cannot come first. The command must be owned by
  // a shared_ptr, or the weak pointer is empty and nothing unlocks it.
  Lock();
  UnlockAfter(configs_->LevelSettings.LevelEndDelay, weak_from_this());
}

}  // namespace Game
