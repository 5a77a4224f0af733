/*
 * Starts the home-screen tutorials: one command decides at once between tutorial and buttons, the
 * other waits first.
 */
#include "game/Shared/TutorialsSystem/TutorialCommands.h"

#include "framework/AsyncTools/AsyncTools.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Windows/HomeWindow.h"

namespace Game {

engine::Task<void> TryShowGameStartTutorialCommand::Execute() {
  if (HasProgress() || !configs_->TutorialsConfig.homePageTutorialConfig.isGameStartTutorialEnabled ||
      !HomeWindow::IsShown(*windows_)) {
    signalBus_->Fire<EnableButtons>();
  } else {
    tutorial_->Activate();
  }
  co_return;
}

bool TryShowGameStartTutorialCommand::HasProgress() {
  // Any one sign is enough. Level 1 counts as untouched, so sort level 2 with the other modes at 1
  // is already progress.
  return saver_->Record().IsGameStartTutorialPassed || levelProvider_->CurrentSortLevelNumber().Get() > 1 ||
         levelProvider_->CurrentMordaneLevelNumber().Get() > 1 || timeAttack_->CurrentLevel() > 1;
}

engine::Task<void> ShowHomePageTutorialCommand::Execute() {
  // Suspends without blocking the engine.
  co_await Corvath::Utils::AsyncTools::GetAwaiter(Delay);
  tutorial_->Activate();
}

}  // namespace Game
