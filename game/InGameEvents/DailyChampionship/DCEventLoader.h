#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/InGameEvents/DailyChampionship/DCConfigs.h"
#include "game/InGameEvents/DailyChampionship/DCSaveableComponent.h"
#include "game/InGameEvents/DailyChampionship/DCTimers.h"
#include "game/InGameEvents/DailyChampionship/NetworkDateWait.h"
#include "game/InGameEvents/InGameEventsSaveComponent.h"

namespace Game {

class DCLeaderboard;

// The championship's schedule: which event comes next (ascending priority; a new cycle once every
// configured event was used) and starting it on the network date.
class DCEventLoader final {
 public:
  using Record = InGameEventsSaveComponent::Record;
  using Inject = engine::Constructor<std::shared_ptr<DCConfigs>, std::shared_ptr<DCSaveableComponent>,
                                     std::shared_ptr<InGameEventsSaveComponent>, std::shared_ptr<engine::SignalBus>,
                                     std::shared_ptr<IGlobalDateTimeProvider>, std::shared_ptr<DCLeaderboard>>;
  DCEventLoader(std::shared_ptr<DCConfigs> configs, std::shared_ptr<DCSaveableComponent> championship,
                std::shared_ptr<InGameEventsSaveComponent> events, std::shared_ptr<engine::SignalBus> signalBus,
                std::shared_ptr<IGlobalDateTimeProvider> dateTime, std::shared_ptr<DCLeaderboard> leaderboard)
      : configs_(std::move(configs)),
        championship_(std::move(championship)),
        events_(std::move(events)),
        signalBus_(std::move(signalBus)),
        leaderboard_(std::move(leaderboard)),
        dateWait_(std::move(dateTime), signalBus_) {}

  // Starts the scheduled event on the network date (waiting for it once); EventStarted callbacks run after.
  // Nothing starts (logged) when there is no event to schedule.
  void StartEvent();
  // The scheduled record, choosing one first when none is; null (logged) when none can be chosen.
  Record GetNextEvent();
  Record SelectNextEvent(std::int32_t lastPriority);
  bool IsAnyNewEventAvailable() const;
  const DCEventConfig* FindNextAvailableEvent(std::int32_t priority) const;

  // Each callback is called once, after the next start (or when a start cannot happen).
  void AddEventStarted(std::function<void()> callback) { eventStarted_.push_back(std::move(callback)); }

 private:
  void StartEventAt(Corvath::Saves::UtcTime now);
  void ReleaseWaiters();

  std::shared_ptr<DCConfigs> configs_;
  std::shared_ptr<DCSaveableComponent> championship_;
  std::shared_ptr<InGameEventsSaveComponent> events_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<DCLeaderboard> leaderboard_;
  NetworkDateWait dateWait_;
  std::vector<std::function<void()>> eventStarted_;
};

// Ends the running event early once anyone's points reach its task's MaxLevels (above 0).
class DCCompletionChecker final {
 public:
  using Inject = engine::Constructor<std::shared_ptr<DCConfigs>, std::shared_ptr<DCSaveableComponent>,
                                     std::shared_ptr<DCEventTimer>>;
  DCCompletionChecker(std::shared_ptr<DCConfigs> configs, std::shared_ptr<DCSaveableComponent> championship,
                      std::shared_ptr<DCEventTimer> timer)
      : configs_(std::move(configs)), championship_(std::move(championship)), timer_(std::move(timer)) {}

  template <class Records>
  void CheckChampionshipProgress(const Records& records) {
    const std::int32_t maxLevels = RunningMaxLevels();
    if (maxLevels <= 0) return;
    for (const auto& record : records) {
      if (record.Progress >= maxLevels) {
        timer_->StopTimer();
        return;
      }
    }
  }

 private:
  // 0 (logged) without a running event or its task.
  std::int32_t RunningMaxLevels() const;

  std::shared_ptr<DCConfigs> configs_;
  std::shared_ptr<DCSaveableComponent> championship_;
  std::shared_ptr<DCEventTimer> timer_;
};

}  // namespace Game
