#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "game/InGameEvents/DailyChampionship/DCConfigs.h"
#include "game/InGameEvents/DailyChampionship/DCSaveableComponent.h"
#include "game/Shared/IChampionshipBar.h"

namespace Game {

// The bar after a level shows while an event runs and the player joined it, or the configuration shows
// it to everyone.
class DCChampionshipBar final : public IChampionshipBar {
 public:
  using Inject = engine::Constructor<std::shared_ptr<DCSaveableComponent>, std::shared_ptr<DCConfigs>>;
  DCChampionshipBar(std::shared_ptr<DCSaveableComponent> championship, std::shared_ptr<DCConfigs> configs)
      : championship_(std::move(championship)), configs_(std::move(configs)) {}

  bool IsBarActive() const override {
    return championship_->IsCurrentlyRunningEventExists() &&
           (championship_->IsPlayerRegistered() || configs_->ShowLeaderboardBarIfPlayerNotRegistered());
  }

 private:
  std::shared_ptr<DCSaveableComponent> championship_;
  std::shared_ptr<DCConfigs> configs_;
};

}  // namespace Game
