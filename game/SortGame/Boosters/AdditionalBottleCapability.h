#pragma once

#include <memory>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "game/SortGame/SortLevelModel.h"
#include "game/SortGame/SortModeConfigs.h"

namespace Game {

class IAdditionalBottleCapability {
 public:
  virtual ~IAdditionalBottleCapability() = default;
  // Parts (cube slots) added on the current level.
  virtual int LevelCapacity() const = 0;
  virtual int GetMaxCapacityOnLevel() const = 0;
  virtual int GetMaxBottleCapacity() const = 0;
  virtual bool CanIncreaseCapacity() const = 0;
  virtual void IncreaseCapacity(int value) = 0;
};

// The extra-bottle parts of the current level; a new or restarted level starts from the model's total,
// which the history's reset sets to 0.
class AdditionalBottleCapability final : public IAdditionalBottleCapability, public engine::IInitializable {
 public:
  AdditionalBottleCapability(std::shared_ptr<SortModeConfigs> configs, std::shared_ptr<SortLevelModel> model,
                             std::shared_ptr<engine::SignalBus> signalBus);
  void Initialize() override;

  int LevelCapacity() const override { return levelCapacity_; }
  int GetMaxCapacityOnLevel() const override {
    return configs_->AdditionalBottleConfig.maxAdditionalBottlePartsOnLevel;
  }
  int GetMaxBottleCapacity() const override;
  bool CanIncreaseCapacity() const override;
  void IncreaseCapacity(int value) override { levelCapacity_ += value; }

 private:
  void Reset() { levelCapacity_ = model_->AdditionalBottles; }

  std::shared_ptr<SortModeConfigs> configs_;
  std::shared_ptr<SortLevelModel> model_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  int levelCapacity_ = 0;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
