#pragma once

#include <memory>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Context/Provider.h"
#include "game/InGameEvents/DailyEvent/DailyEventProgressTracker.h"
#include "game/InGameEvents/DailyEvent/DailyEventSaveableComponent.h"
#include "game/Shared/Views/Reminders/Reminder.h"

namespace Game {

class DailyEventProgressView;

// The badge on the home window's daily-event tab: a new event the player has not looked at, a task whose
// points wait, or a milestone ready to claim. Without a registered bar it answers from the save and the tasks.
class DailyEventHomeButtonReminder final : public Reminder {
 public:
  void Inject(std::shared_ptr<DailyEventSaveableComponent> saves, std::shared_ptr<DailyEventProgressTracker> tracker,
              std::shared_ptr<engine::SignalBus> signalBus,
              std::vector<std::shared_ptr<Corvath::Core::IProvider<DailyEventProgressView>>> progressView) {
    saves_ = std::move(saves);
    tracker_ = std::move(tracker);
    signalBus_ = std::move(signalBus);
    if (!progressView.empty()) progressView_ = std::move(progressView.front());
  }
  // The way into the daily event was taken.
  void SetPlayerInformed();

 protected:
  // Evaluates only on the signals: until the first, the badge keeps the state it has in the template.
  void OnEnable() override {}
  void Start() override;
  void OnDestroy() override;
  bool NeedToRemind() override;

 private:
  bool HasClaimableTask() const;
  bool HasClaimableMilestone() const;

  std::shared_ptr<DailyEventSaveableComponent> saves_;
  std::shared_ptr<DailyEventProgressTracker> tracker_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Core::IProvider<DailyEventProgressView>> progressView_;
  std::vector<engine::Subscription> subscriptions_;
};

// A task row's badge: the task is complete and its points wait.
class DailyEventTaskReminder final : public Reminder {
 public:
  void UpdateView(bool isPassed, bool isRewardClaimed) {
    isPassed_ = isPassed;
    isRewardClaimed_ = isRewardClaimed;
    UpdateState();
  }

 protected:
  bool NeedToRemind() override { return isPassed_ && !isRewardClaimed_; }

 private:
  bool isPassed_ = false;
  bool isRewardClaimed_ = false;
};

// A milestone's badge: on exactly while its claim button shows.
class DailyEventRewardReminder final : public Reminder {
 public:
  void SetState(bool needRemind) {
    needRemind_ = needRemind;
    UpdateState();
  }

 protected:
  bool NeedToRemind() override { return needRemind_; }

 private:
  bool needRemind_ = false;
};

}  // namespace Game
