/*
 * Feeds level signals to a progress bar; the handlers capture this, so OnDestroy clears their
 * subscriptions, and a bar that has died is skipped.
 */
#include "game/ShapesGame/Views/MordaneProgressWindow.h"

#include "game/Shared/ShellSignals.h"

namespace Game::Shapes {

void LevelProgressFollower::Start() {
  subscriptions_.push_back(signalBus_->Subscribe<LevelStarted>([this] {
    if (ProgressBarView* bar = bar_.Get()) bar->SetCurrentProgressTo(0);
  }));
  subscriptions_.push_back(signalBus_->Subscribe<LevelProgressChanged>([this](const LevelProgressChanged& changed) {
    if (ProgressBarView* bar = bar_.Get()) bar->UpdateProgressTo(changed.currentProgress);
  }));
}

}  // namespace Game::Shapes
