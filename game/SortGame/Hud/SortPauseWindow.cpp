#include "game/SortGame/Hud/SortPauseWindow.h"

namespace Game {

void SortPauseWindow::GoToHome() {
  PauseWindow::GoToHome();
  if (!tutorials_) return;
  tutorials_->Record().IsHomePageTutorialPassed = true;
  tutorials_->Save();
}

}  // namespace Game
