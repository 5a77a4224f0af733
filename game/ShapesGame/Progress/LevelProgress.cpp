/*
 * Follows the board's signals to count moves and report progress. Both classes subscribe in
 * Initialize, so the bus must be injected before it.
 */
#include "game/ShapesGame/Progress/LevelProgress.h"

#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game::Shapes {

void MovesCounter::Initialize() {
  subscriptions_.push_back(signalBus_->Subscribe<LevelStarted>([this] { movesCount_ = 0; }));
  subscriptions_.push_back(signalBus_->Subscribe<FigurePartIsPutInHole>([this] {
    // Returns are not subtracted: a piece put in, sent back and put in again counts as two moves.
    ++movesCount_;
    countUpdate_.Invoke();
  }));
}

void ProgressBar::Initialize() {
  subscriptions_.push_back(signalBus_->Subscribe<FigurePartIsPutInHole>([this] { SetProgressBarFullness(); }));
  subscriptions_.push_back(signalBus_->Subscribe<FigurePartDeselectionDone>([this] { SetProgressBarFullness(); }));
}

void ProgressBar::SetProgressBarFullness() {
  const MordaneLevel* level = view_->Level();
  // An empty level would divide by zero. The casts below keep the fraction: 3 of 4 gives 0.75, not
  // 0.
  if (level == nullptr || level->FiguresCount() == 0) return;
  signalBus_->Fire(LevelProgressChanged{static_cast<float>(level->AlreadyPutCount()) /
                                        static_cast<float>(level->FiguresCount())});
}

}  // namespace Game::Shapes
