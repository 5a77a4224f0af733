/*
 * Starts the time-attack window's fading with the level, passing a callback so the fader is chosen
 * at each call.
 */
#include "game/TimeAttack/Views/TimeAttackProgressWindow.h"

namespace Game {

void TimeAttackProgressWindow::Start() {
  LevelProgressWindow::Start();
  FadeWithTheLevel([this]() -> Corvath::Ui::UiFader& { return UiFader(); });
}

Corvath::Ui::UiFader& TimeAttackProgressWindow::UiFader() {
  if (Corvath::Ui::UiFader* fader = uiFader_.Get()) return *fader;
  return Fader();
}

}  // namespace Game
