#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "game/Shared/IModeRestart.h"
#include "game/Shared/IRestartSystem.h"
#include "game/SortGame/SortSignals.h"

namespace Game {

// The sort mode's answer to the restart button: its restart system's, asked again after each sort move.
class SortModeRestart final : public IModeRestart {
 public:
  using Inject = engine::Constructor<std::shared_ptr<IRestartSystem>>;
  explicit SortModeRestart(std::shared_ptr<IRestartSystem> restart) : restart_(std::move(restart)) {}

  GameMode Mode() const override { return GameMode::Sort; }
  bool CanRestart() const override { return restart_->CanRestart(); }
  void FollowChanges(engine::SignalBus& bus, const std::function<void()>& onChange,
                     std::vector<engine::Subscription>& into) const override {
    // Declared by the sort module only: a scene without it has no sort moves to follow.
    if (bus.IsDeclared<SortLevelModelUpdated>()) into.push_back(bus.Subscribe<SortLevelModelUpdated>(onChange));
  }

 private:
  std::shared_ptr<IRestartSystem> restart_;
};

}  // namespace Game
