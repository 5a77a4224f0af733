#pragma once

#include <memory>

#include "framework/Scripts/Flow/Command.h"
#include "game/ShapesGame/Stages/MordaneStagedProgressSystem.h"

namespace Game::Shapes {

// At the home start-up (and on `MordaneStagesConfigsUpdated`): the shapes stage goals follow a changed step.
class UpdateMordaneStagesSavedDataCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<MordaneStagedProgressSystem> stages) { stages_ = std::move(stages); }
  engine::Task<void> Execute() override {
    stages_->UpdateSavedStagesData();
    co_return;
  }

 private:
  std::shared_ptr<MordaneStagedProgressSystem> stages_;
};

}  // namespace Game::Shapes
