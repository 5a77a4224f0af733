#include "game/ShapesGame/Input/PlayerInput.h"

#include "game/Shared/ShellSignals.h"

namespace Game::Shapes {

void PlayerInput::Inject(std::shared_ptr<VelloricGames::Input::IInputProvider> input,
                         std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<FigureSelector> selector,
                         std::shared_ptr<FigureMovement> movement, std::shared_ptr<ControlSettings> control) {
  input_ = std::move(input);
  signalBus_ = std::move(signalBus);
  selector_ = std::move(selector);
  movement_ = std::move(movement);
  control_ = std::move(control);
}

void PlayerInput::Start() {
  using VelloricGames::Input::DragInfo;
  dragStart_ = input_->OnDragStart().Add([this](const DragInfo& info) { OnDragStart(info); });
  drag_ = input_->OnDrag().Add([this](const DragInfo& info) { OnDrag(info); });
  dragEnd_ = input_->OnDragEnd().Add([this](const DragInfo& info) { OnDragEnd(info); });
  registered_ = true;
  subscriptions_.push_back(signalBus_->Subscribe<LevelStarted>([this] { EnableInput(); }));
  subscriptions_.push_back(signalBus_->Subscribe<ResumeGame>([this] { EnableInput(); }));
  subscriptions_.push_back(signalBus_->Subscribe<ResumeInput>([this] { EnableInput(); }));
  subscriptions_.push_back(signalBus_->Subscribe<PauseGame>([this] { DisableInput(); }));
  subscriptions_.push_back(signalBus_->Subscribe<BlockInput>([this] { DisableInput(); }));
}

void PlayerInput::OnDestroy() {
  subscriptions_.clear();
  if (!registered_) return;
  input_->OnDragStart().Remove(dragStart_);
  input_->OnDrag().Remove(drag_);
  input_->OnDragEnd().Remove(dragEnd_);
}

// The drag end is ignored while input is off, so a piece in the hand would stay lifted where it was: it
// goes back to the tray instead (a held piece is not in the board and would keep the level from ending).
void PlayerInput::DisableInput() {
  isInputEnabled_ = false;
  selector_->ReturnHeldFigure();
}

void PlayerInput::OnDragStart(const VelloricGames::Input::DragInfo& info) {
  const engine::Camera* camera = engine::Camera::Main();
  if (isInputEnabled_ && camera != nullptr) movement_->TryGetFigure(info, *camera, control_->clickRadius);
}

void PlayerInput::OnDrag(const VelloricGames::Input::DragInfo& info) {
  const engine::Camera* camera = engine::Camera::Main();
  if (isInputEnabled_ && camera != nullptr) movement_->MoveFigure(info, *camera);
}

void PlayerInput::OnDragEnd(const VelloricGames::Input::DragInfo&) {
  if (isInputEnabled_) selector_->DeselectFigure();
}

}  // namespace Game::Shapes
