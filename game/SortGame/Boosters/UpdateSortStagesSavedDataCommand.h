#pragma once

#include <memory>

#include "framework/Scripts/Flow/Command.h"
#include "game/SortGame/Boosters/SortStagedProgressSystem.h"

namespace Game {

// At the home start-up (and on `SortStagesConfigsUpdated`): the sort stage goals follow a changed step.
class UpdateSortStagesSavedDataCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<SortStagedProgressSystem> stages) { stages_ = std::move(stages); }
  engine::Task<void> Execute() override {
    stages_->UpdateSavedStagesData();
    co_return;
  }

 private:
  std::shared_ptr<SortStagedProgressSystem> stages_;
};

}  // namespace Game
