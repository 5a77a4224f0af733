#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/InGameEvents/DailyEvent/DailyEventConfigs.h"
#include "game/InGameEvents/DailyEvent/DailyEventLoader.h"
#include "game/InGameEvents/DailyEvent/DailyEventSaveableComponent.h"

namespace Game {

// The two claims of the daily event's views: a task's points (the page's rows and the rows after a level)
// and a milestone's reward (the milestones on the bar).
class DailyEventClaims {
 public:
  using Inject = engine::Constructor<std::shared_ptr<DailyEventSaveableComponent>, std::shared_ptr<engine::SignalBus>,
                                     std::shared_ptr<DailyEventLoader>>;
  DailyEventClaims(std::shared_ptr<DailyEventSaveableComponent> saves, std::shared_ptr<engine::SignalBus> signalBus,
                   std::shared_ptr<DailyEventLoader> loader)
      : saves_(std::move(saves)), signalBus_(std::move(signalBus)), loader_(std::move(loader)) {}

  // Marks the points claimed, tells the tracker and the views, then analytics. Nothing for a task that is not
  // complete or whose points were claimed already.
  bool ClaimTask(const DailyEventTask& task, TaskClaimMethod method) const;
  // Stores the milestone's index and asks for its reward. Nothing for a milestone claimed already.
  bool ClaimMilestone(const EventRewardsBlockInfo& milestone) const;

 private:
  std::shared_ptr<DailyEventSaveableComponent> saves_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<DailyEventLoader> loader_;
};

}  // namespace Game
