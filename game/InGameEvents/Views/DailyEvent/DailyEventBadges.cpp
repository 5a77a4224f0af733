/*
 * Decides whether the home button's badge is on by asking the save, the tracker's tasks and the
 * milestones on the progress bar. Nothing is cached here: Start subscribes to the event's signals,
 * each signal calls UpdateState, and NeedToRemind works the answer out anew. Entering the event
 * stores its flag first and then takes the same route.
 */
#include "game/InGameEvents/Views/DailyEvent/DailyEventBadges.h"

#include <algorithm>

#include "game/InGameEvents/DailyEvent/DailyEventSignals.h"
#include "game/InGameEvents/DailyEvent/DailyEventTask.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventProgressViews.h"

namespace Game {

void DailyEventHomeButtonReminder::Start() {
  engine::SignalBus& signals = *signalBus_;
  subscriptions_.push_back(signals.Subscribe<DailyEventPrepared>([this] { UpdateState(); }));
  subscriptions_.push_back(signals.Subscribe<DailyEventTaskProgressChanged>([this] { UpdateState(); }));
  subscriptions_.push_back(signals.Subscribe<DailyEventTaskRewardClaimed>([this] { UpdateState(); }));
  subscriptions_.push_back(signals.Subscribe<DailyEventRewardClaimed>([this] { UpdateState(); }));
}

void DailyEventHomeButtonReminder::OnDestroy() {
  // The handlers capture this, so they have to go before the object does.
  subscriptions_.clear();
  Reminder::OnDestroy();
}

void DailyEventHomeButtonReminder::SetPlayerInformed() {
  // Turns off only the "new event" reason; a waiting task or milestone still keeps the badge on.
  saves_->SetPlayerInformed(true);
  UpdateState();
}

bool DailyEventHomeButtonReminder::NeedToRemind() {
  return !saves_->State().IsPlayerInformed || HasClaimableTask() || HasClaimableMilestone();
}

bool DailyEventHomeButtonReminder::HasClaimableTask() const {
  const auto& tasks = tracker_->DailyEventTasks();
  return std::any_of(tasks.begin(), tasks.end(), [](const auto& task) {
    // A passed task without a save record does not count as claimable.
    const DailyEventTaskSave* record = task->EventTaskSave();
    return task->IsPassed() && record != nullptr && !record->IsRewardClaimed;
  });
}

bool DailyEventHomeButtonReminder::HasClaimableMilestone() const {
  const DailyEventProgressView* bar = progressView_ ? progressView_->Instance() : nullptr;
  if (bar == nullptr) return false;
  const auto& milestones = bar->InteractableRewardViews();
  return std::any_of(milestones.begin(), milestones.end(),
                     [](const DailyEventRewardView* view) { return view->IsPassed() && !view->IsClaimed(); });
}

}  // namespace Game
