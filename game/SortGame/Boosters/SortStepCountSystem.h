#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Utils/StoredPreference.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/IStepCountSystem.h"
#include "game/SortGame/Boosters/SortPlaySubscriptions.h"
#include "game/SortGame/Boosters/SortPourEvents.h"

namespace Game {

// The pours on the current sort level (an undo's too), kept in the preferences for analytics; a win, a
// restart or a debug jump starts it over, leaving and coming back keeps it.
class SortStepCountSystem final : public IStepCountSystem, public engine::IInitializable {
 public:
  SortStepCountSystem(std::shared_ptr<SortPourEvents> pours, std::shared_ptr<const IChallengesLevelProvider> challenges,
                      std::shared_ptr<engine::SignalBus> signalBus);
  void Initialize() override;

  int StepCount() const override { return stepCount_ ? stepCount_->Value() : 0; }
  void SetStepCount(int count) override { stepCount_->SetValue(count); }
  void IncrementStep() override { SetStepCount(StepCount() + 1); }
  void ResetStepCount() override { SetStepCount(0); }

 private:
  std::shared_ptr<SortPourEvents> pours_;
  std::shared_ptr<const IChallengesLevelProvider> challenges_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::optional<Corvath::Utils::StoredPreference<int>> stepCount_;
  SortPlaySubscriptions play_;
};

}  // namespace Game
