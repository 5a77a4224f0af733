#pragma once

#include <memory>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/IRestartSystem.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/Shared/LevelFlow/ModeLevelParts.h"
#include "game/SortGame/SortAnyColorSystem.h"
#include "game/SortGame/Views/VantrelLevel.h"

namespace Game {

// What the level loop needs of the sort mode: its progress and pause windows, its level finder and its
// restart (the restart system when one is bound; without it the level stays as it is).
class SortModeParts final : public IModeLevelParts {
 public:
  SortModeParts(std::shared_ptr<ILevelViewFinder<VantrelLevel>> finder,
                std::vector<std::shared_ptr<IRestartSystem>> restarts)
      : finder_(std::move(finder)), restarts_(std::move(restarts)) {}
  void OpenProgressWindow(Corvath::Ui::UiBuilder& builder) override;
  void FindLevelView() override { finder_->FindLevelView(); }
  void RestartLevel(std::function<void()> restarted) override;
  void OpenPauseWindow(Corvath::Ui::UiBuilder& builder) override;

 private:
  std::shared_ptr<ILevelViewFinder<VantrelLevel>> finder_;
  std::vector<std::shared_ptr<IRestartSystem>> restarts_;
};

// Recomputes the any-colour rule at every level start.
class SortAnyColorRuleUpdater final : public engine::IInitializable {
 public:
  void Inject(std::shared_ptr<SortAnyColorSystem> system, std::shared_ptr<engine::SignalBus> signalBus) {
    system_ = std::move(system);
    signalBus_ = std::move(signalBus);
  }
  void Initialize() override;

 private:
  std::shared_ptr<SortAnyColorSystem> system_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::Subscription started_;
};

}  // namespace Game
