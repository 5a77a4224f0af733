#include "game/Shared/Views/LevelScreen/LevelProgressWindow.h"

#include "game/Shared/ShellSignals.h"

namespace Game {

void LevelProgressWindow::Start() {
  if (levelNumber_) levelNumber_->Activate();
  if (!signalBus_) return;
  switchingToHome_ = signalBus_->Subscribe<SwitchingToHome>([this] { Close(); });
  levelStarted_ = signalBus_->Subscribe<LevelStarted>([this] { OnStarted(); });
}

void LevelProgressWindow::OnStarted() {
  if (levelNumber_) levelNumber_->ShowLevelNumber();
}

void LevelProgressWindow::OnDestroy() {
  switchingToHome_.Reset();
  levelStarted_.Reset();
  Window::OnDestroy();
}

}  // namespace Game
