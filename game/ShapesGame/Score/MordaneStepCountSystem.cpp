/*
 * Counts the pieces put on the board while the shapes mode is played, and writes the count to a
 * stored preference. Placements add one; a completed level, a restart or a debug jump sets it back
 * to 0, and a newly created level does so unless pieces already stand on it.
 */
#include "game/ShapesGame/Score/MordaneStepCountSystem.h"

#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game::Shapes {

MordaneStepCountSystem::MordaneStepCountSystem(std::shared_ptr<engine::SignalBus> signalBus,
                                               std::shared_ptr<ILevelViewProvider<MordaneLevel>> view)
    : signalBus_(std::move(signalBus)), view_(std::move(view)) {}

void MordaneStepCountSystem::Initialize() {
  // The stored value is created before any subscription, because SetStepCount, which every handler
  // ends in, dereferences it. Until then StepCount answers 0.
  stepCount_.emplace("StoredMordaneStepCount", 0);
  play_.Follow<Flow::SwitchToSort, Flow::SwitchToJigsawGallery, SwitchingToHome>(
      *signalBus_, nullptr, false, [this](std::vector<engine::Subscription>& subscriptions) {
        subscriptions.push_back(signalBus_->Subscribe<FigurePartIsPutInHole>([this] { IncrementStep(); }));
        subscriptions.push_back(signalBus_->Subscribe<LevelCompleted>([this] { ResetStepCount(); }));
        subscriptions.push_back(signalBus_->Subscribe<DebugMoveToLevel>([this] { ResetStepCount(); }));
        subscriptions.push_back(signalBus_->Subscribe<LevelRestarted>([this] { ResetStepCount(); }));
        subscriptions.push_back(signalBus_->Subscribe<LevelCreated>([this] { OnLevelCreated(); }));
      });
}

// The tray is laid out once the in-progress save has been applied: placed pieces mean the level resumed.
void MordaneStepCountSystem::OnLevelCreated() {
  const MordaneLevel* level = view_->Level();
  // Having no level counts as a fresh start too, so the count is reset.
  if (level == nullptr || !level->AnyFigurePlaced()) ResetStepCount();
}

}  // namespace Game::Shapes
