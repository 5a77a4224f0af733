#pragma once

#include <memory>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/UiEvent.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"

namespace Game::Shapes {

class MordaneLevel;

// The pieces put into the board since the level started.
class MovesCounter final : public engine::IInitializable {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
  void Initialize() override;
  int MovesCount() const { return movesCount_; }
  engine::UiEvent<>& OnCountUpdate() { return countUpdate_; }

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  int movesCount_ = 0;
  engine::UiEvent<> countUpdate_;
  std::vector<engine::Subscription> subscriptions_;
};

// Reports the fraction of the level's pieces lying in the board whenever one lands or returns.
class ProgressBar final : public engine::IInitializable {
 public:
  void Inject(std::shared_ptr<ILevelViewProvider<MordaneLevel>> view, std::shared_ptr<engine::SignalBus> signalBus) {
    view_ = std::move(view);
    signalBus_ = std::move(signalBus);
  }
  void Initialize() override;
  void SetProgressBarFullness();

 private:
  std::shared_ptr<ILevelViewProvider<MordaneLevel>> view_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game::Shapes
