/*
 * Counts finished pours into a stored preference while sort play is followed, and sets it back to
 * zero on the signals that end or replace an attempt.
 */
#include "game/SortGame/Boosters/SortStepCountSystem.h"

#include "game/Shared/ShellSignals.h"

namespace Game {

SortStepCountSystem::SortStepCountSystem(std::shared_ptr<SortPourEvents> pours,
                                         std::shared_ptr<const IChallengesLevelProvider> challenges,
                                         std::shared_ptr<engine::SignalBus> signalBus)
    : pours_(std::move(pours)), challenges_(std::move(challenges)), signalBus_(std::move(signalBus)) {}

void SortStepCountSystem::Initialize() {
  // The preference must exist before the handlers are set up: `SetStepCount` uses it unchecked,
  // while `StepCount` answers 0 without it.
  stepCount_.emplace("StoredSortStepCount", 0);
  // None of these signals resets the count, so it is still there when the player returns to the
  // level.
  play_.Follow<Flow::SwitchToMordane, Flow::SwitchToJigsawGallery, SwitchingToHome, Flow::BackToDailyChallenges,
               Flow::SwitchToDailyChallenges>(
      *signalBus_, challenges_, false, [this](std::vector<engine::Subscription>& subscriptions) {
        subscriptions.push_back(pours_->Subscribe<SortPourFinished>([this] { IncrementStep(); }));
        subscriptions.push_back(signalBus_->Subscribe<LevelCompleted>([this] { ResetStepCount(); }));
        subscriptions.push_back(signalBus_->Subscribe<LevelRestarted>([this] { ResetStepCount(); }));
        subscriptions.push_back(signalBus_->Subscribe<DebugMoveToLevel>([this] { ResetStepCount(); }));
      });
}

}  // namespace Game
