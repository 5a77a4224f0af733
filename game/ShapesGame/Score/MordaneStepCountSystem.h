#pragma once

#include <memory>
#include <optional>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Scripts/Utils/StoredPreference.h"
#include "game/Shared/IStepCountSystem.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/Shared/ModePlaySubscriptions.h"

namespace Game::Shapes {

class MordaneLevel;

// The pieces put into the board on the current shapes level, kept in the preferences for analytics. A win,
// a restart or a debug jump starts it over; it carries over only into the same level resumed from its
// in-progress save, so a level laid out with no piece on the board begins at 0.
class MordaneStepCountSystem final : public IStepCountSystem, public engine::IInitializable {
 public:
  using Inject =
      engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<ILevelViewProvider<MordaneLevel>>>;
  MordaneStepCountSystem(std::shared_ptr<engine::SignalBus> signalBus,
                         std::shared_ptr<ILevelViewProvider<MordaneLevel>> view);
  void Initialize() override;

  int StepCount() const override { return stepCount_ ? stepCount_->Value() : 0; }
  void SetStepCount(int count) override { stepCount_->SetValue(count); }
  void IncrementStep() override { SetStepCount(StepCount() + 1); }
  void ResetStepCount() override { SetStepCount(0); }

 private:
  void OnLevelCreated();

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ILevelViewProvider<MordaneLevel>> view_;
  std::optional<Corvath::Utils::StoredPreference<int>> stepCount_;
  ModePlaySubscriptions<Flow::SwitchToMordane> play_;
};

}  // namespace Game::Shapes
