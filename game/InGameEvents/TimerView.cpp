/*
 * Drives a count-down text, rewriting it only when the whole second changes.
 */
#include "game/InGameEvents/TimerView.h"

#include <algorithm>

#include "engine/objects/GameObject.h"

namespace Game {

void TimerView::StartTimerView() {
  running_ = GetGameObject().ActiveInHierarchy();
  // Forgetting the last value forces a fresh write even when the second is unchanged.
  shown_.reset();
  if (running_) Update();
}

void TimerView::Update() {
  const InGameEventTimer* timer = Timer();
  if (!running_ || timer == nullptr) return;
  // An overdue timer shows 0, not a negative time.
  const std::int32_t seconds = std::max(0, timer->SecondsLeft());
  if (shown_ == seconds) return;
  shown_ = seconds;
  UpdateTimerText(seconds);
}

void TimerView::UpdateTimerText(std::int32_t seconds) {
  if (timerText_) timerText_->SetText(CountDownText(seconds, parts_));
}

}  // namespace Game
