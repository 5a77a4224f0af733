#include "game/TimeAttack/Views/TimeAttackProgressWindow.h"

#include "game/Shared/ShellSignals.h"

namespace Game {

void TimeAttackProgressWindow::Start() {
  LevelProgressWindow::Start();
  if (!signalBus_) return;
  const auto fadeIn = [this] { UiFader().FadeIn(); };
  const auto fadeOut = [this] { UiFader().FadeOut(); };
  subscriptions_.push_back(signalBus_->Subscribe<LevelStarting>(fadeIn, Token()));
  subscriptions_.push_back(signalBus_->Subscribe<LevelRestarted>(fadeIn, Token()));
  subscriptions_.push_back(signalBus_->Subscribe<LevelCompleting>(fadeOut, Token()));
  subscriptions_.push_back(signalBus_->Subscribe<LevelFailing>(fadeOut, Token()));
}

void TimeAttackProgressWindow::OnDestroy() {
  subscriptions_.clear();
  LevelProgressWindow::OnDestroy();
}

Corvath::Ui::UiFader& TimeAttackProgressWindow::UiFader() {
  if (Corvath::Ui::UiFader* fader = uiFader_.Get()) return *fader;
  return Fader();
}

}  // namespace Game
