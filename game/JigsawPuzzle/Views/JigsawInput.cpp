/*
 * Turns the provider's drag events into a scroll or a tap. The start handler stores a position,
 * and the end handler measures against it and calls the scroller or the chip selection. Bus
 * signals switch the flag that both handlers check first, so Inject has to come before Start.
 */
#include "game/JigsawPuzzle/Views/JigsawInput.h"

#include <cmath>

#include "engine/world/Camera.h"
#include "game/JigsawPuzzle/JigsawSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void JigsawInput::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                         std::shared_ptr<VelloricGames::Input::IInputProvider> input,
                         std::shared_ptr<JigsawInputSettings> settings, std::shared_ptr<ChipSelection> selection,
                         std::shared_ptr<PuzzleScroller> scroller) {
  signalBus_ = std::move(signalBus);
  input_ = std::move(input);
  settings_ = std::move(settings);
  selection_ = std::move(selection);
  scroller_ = std::move(scroller);
}

void JigsawInput::Start() {
  if (input_) {
    dragStart_ = input_->OnDragStart().Add([this](const VelloricGames::Input::DragInfo& drag) {
      OnDragStarted(drag.CurrentPosition());
    });
    dragEnd_ = input_->OnDragEnd().Add([this](const VelloricGames::Input::DragInfo& drag) {
      OnDragEnded(drag.CurrentPosition());
    });
  }
  if (!signalBus_) return;
  subscriptions_.push_back(signalBus_->Subscribe<JigsawGalleryOpened>([this] { EnableInput(); }));
  subscriptions_.push_back(signalBus_->Subscribe<ResumeInput>([this] { EnableInput(); }));
  // Blocking is a flag and not a count, so one ResumeInput or JigsawGalleryOpened undoes several
  // BlockInput signals.
  subscriptions_.push_back(signalBus_->Subscribe<BlockInput>([this] { DisableInput(); }));
}

// The drag lambdas capture this, so they must leave the provider before the component goes.
void JigsawInput::OnDestroy() {
  subscriptions_.clear();
  if (!input_) return;
  input_->OnDragStart().Remove(dragStart_);
  input_->OnDragEnd().Remove(dragEnd_);
}

void JigsawInput::OnDragStarted(engine::Vector2 position) {
  if (inputEnabled_ && GetGameObject().ActiveInHierarchy()) dragStartPosition_ = position;
}

void JigsawInput::OnDragEnded(engine::Vector2 position) {
  if (!inputEnabled_ || !GetGameObject().ActiveInHierarchy()) return;
  const float dx = CalculateDragXDelta(position).x;
  // Sideways travel alone decides: a long vertical drag with a small dx still counts as a tap,
  // taken at the drag's end position.
  if (std::abs(dx) > settings_->ScrollThreshold) {
    scroller_->TryScroll(dx > 0 ? ScrollDirection::Right : ScrollDirection::Left);
    return;
  }
  if (const engine::Camera* camera = engine::Camera::Main()) selection_->TrySelectChip(position, *camera);
}

}  // namespace Game
