/*
 * Answers whether the current sort level can still take extra bottle parts, and keeps the count of
 * added parts in step with the level. Each of three level signals reloads the count from the
 * model's total, so the model must already hold the right value when they arrive.
 */
#include "game/SortGame/Boosters/AdditionalBottleCapability.h"

#include "game/Shared/ShellSignals.h"
#include "game/SortGame/Rules/AdditionalBottleParts.h"
#include "game/SortGame/SortSignals.h"

namespace Game {

AdditionalBottleCapability::AdditionalBottleCapability(std::shared_ptr<SortModeConfigs> configs,
                                                       std::shared_ptr<SortLevelModel> model,
                                                       std::shared_ptr<engine::SignalBus> signalBus)
    : configs_(std::move(configs)), model_(std::move(model)), signalBus_(std::move(signalBus)) {}

// Until this has run, the count stays at 0 or at what IncreaseCapacity added, whatever the model
// holds.
void AdditionalBottleCapability::Initialize() {
  subscriptions_.push_back(signalBus_->Subscribe<LevelCreated>([this] { Reset(); }));
  subscriptions_.push_back(signalBus_->Subscribe<LevelRestarted>([this] { Reset(); }));
  subscriptions_.push_back(signalBus_->Subscribe<ResetSortLevelModel>([this] { Reset(); }));
}

int AdditionalBottleCapability::GetMaxBottleCapacity() const { return AdditionalBottleParts::kMaxBottleCapacity; }

bool AdditionalBottleCapability::CanIncreaseCapacity() const {
  return AdditionalBottleParts::CanIncrease(levelCapacity_, GetMaxCapacityOnLevel());
}

}  // namespace Game
