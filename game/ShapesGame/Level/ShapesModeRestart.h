#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "game/Shared/IModeRestart.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/ShapesGame/Level/MordaneLevel.h"

namespace Game::Shapes {

// The shapes mode's answer to the restart button: a restart changes the board once a piece lies in it.
class ShapesModeRestart final : public IModeRestart {
 public:
  using Inject = engine::Constructor<std::shared_ptr<ILevelViewProvider<MordaneLevel>>>;
  explicit ShapesModeRestart(std::shared_ptr<ILevelViewProvider<MordaneLevel>> view) : view_(std::move(view)) {}

  GameMode Mode() const override { return GameMode::Mordane; }
  bool CanRestart() const override;
  void FollowChanges(engine::SignalBus& bus, const std::function<void()>& onChange,
                     std::vector<engine::Subscription>& into) const override;

 private:
  std::shared_ptr<ILevelViewProvider<MordaneLevel>> view_;
};

}  // namespace Game::Shapes
