#pragma once

#include <memory>

#include "framework/Scripts/Flow/LockableCommand.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/SortGame/SortLevelController.h"
#include "game/SortGame/Views/VantrelLevel.h"

namespace Game {

// On `ResetSortLevelModel`: the state history starts over.
class ResetSortLevelModelCommand final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<SortLevelController> controller) { controller_ = std::move(controller); }

 protected:
  void Perform() override { controller_->Reset(); }

 private:
  std::shared_ptr<SortLevelController> controller_;
};

// On `SortLevelViewUpdated`: the field's snapshot joins the state history (in plain sort play), and
// `SortLevelModelUpdated` follows when it did.
class UpdateSortLevelModelCommand final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<SortLevelController> controller,
              std::shared_ptr<ILevelViewProvider<VantrelLevel>> levels, std::shared_ptr<engine::SignalBus> signalBus) {
    controller_ = std::move(controller);
    levels_ = std::move(levels);
    signalBus_ = std::move(signalBus);
  }

 protected:
  void Perform() override;

 private:
  std::shared_ptr<SortLevelController> controller_;
  std::shared_ptr<ILevelViewProvider<VantrelLevel>> levels_;
  std::shared_ptr<engine::SignalBus> signalBus_;
};

}  // namespace Game
