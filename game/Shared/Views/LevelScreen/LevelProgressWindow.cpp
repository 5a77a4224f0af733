/*
 * Ties a level's window to the signal bus: it closes on the way home, refreshes its number when a
 * level starts and, if asked, fades with the level. The subscriptions live in members, and
 * OnDestroy drops them before the base window cleans up.
 */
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

void LevelProgressWindow::FadeWithTheLevel(std::function<Corvath::Ui::UiFader&()> fader) {
  if (!signalBus_) return;
  // The fader is fetched at each signal, not when subscribing.
  const auto fadeIn = [fader] { fader().FadeIn(); };
  const auto fadeOut = [fader] { fader().FadeOut(); };
  fades_.push_back(signalBus_->Subscribe<LevelStarting>(fadeIn, Token()));
  fades_.push_back(signalBus_->Subscribe<LevelRestarted>(fadeIn, Token()));
  fades_.push_back(signalBus_->Subscribe<LevelCompleting>(fadeOut, Token()));
  fades_.push_back(signalBus_->Subscribe<LevelFailing>(fadeOut, Token()));
}

void LevelProgressWindow::OnDestroy() {
  fades_.clear();
  switchingToHome_.Reset();
  levelStarted_.Reset();
  Window::OnDestroy();
}

}  // namespace Game
