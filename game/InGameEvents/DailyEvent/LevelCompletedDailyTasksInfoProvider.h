#pragma once

#include <memory>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/InGameEvents/DailyEvent/DailyEventSignals.h"

namespace Game {

// The completed tasks that the rows after a level have shown since the event was last prepared.
class LevelCompletedDailyTasksInfoProvider final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>>;
  explicit LevelCompletedDailyTasksInfoProvider(std::shared_ptr<engine::SignalBus> signalBus)
      : signalBus_(std::move(signalBus)) {}

  void Initialize() override {
    prepared_ = signalBus_->Subscribe<DailyEventPrepared>([this] { ShownCompletedTasks.clear(); });
  }

  std::vector<std::shared_ptr<DailyEventTask>> ShownCompletedTasks;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::Subscription prepared_;
};

}  // namespace Game
