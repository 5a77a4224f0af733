/*
 * Rewrites the count-down label on each update, showing negative seconds as zero.
 */
#include "game/Shared/Roulette/Views/RouletteTimerView.h"

#include <algorithm>

#include "game/InGameEvents/CountDownText.h"

namespace Game {

void RouletteTimerView::Update() {
  engine::Text* label = text.Get();
  if (!label || !timer_) return;
  label->SetText(CountDownText(std::max(0, timer_->SecondsLeft())));
}

}  // namespace Game
