#pragma once

#include <memory>

#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "engine/signals/Subscription.h"
#include "game/Shared/Statistics/PlayerStatistic.h"

namespace Game {

// Marks the next level start as a continued one when a level fails or completes, or when the home window
// enters the shapes mode.
class SetContinueLevelStartTypeInStatistic final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<IPlayerStatistic>, std::shared_ptr<engine::SignalBus>>;
  SetContinueLevelStartTypeInStatistic(std::shared_ptr<IPlayerStatistic> statistic,
                                       std::shared_ptr<engine::SignalBus> signalBus)
      : statistic_(std::move(statistic)), signalBus_(std::move(signalBus)) {}

  void Initialize() override;

 private:
  void SetContinue() { statistic_->SetLevelStartType(LevelStartType::Continue); }

  std::shared_ptr<IPlayerStatistic> statistic_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::Subscription levelFailing_;
  engine::Subscription levelCompleting_;
  engine::Subscription continueLevel_;
};

}  // namespace Game
