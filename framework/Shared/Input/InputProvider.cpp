/*
 * Turns engine action callbacks into play events. Initialize creates the actions and, through
 * Listen, ties action phases to handlers. The press handlers set the current drag, the holding
 * flag and the press position, which the move and release handlers then read. Several handlers
 * share a phase, so the order of registration decides the order of events.
 */
#include "framework/Shared/Input/InputProvider.h"

#include <cmath>

#include "engine/core/Log.h"

namespace VelloricGames::Input {

using Phase = engine::InputActionPhase;

InputProvider::~InputProvider() {
  // The callbacks capture `this` while the actions belong to the engine's map, so a listener left
  // behind would call a destroyed provider. The engine input must still exist here.
  for (const auto& [action, id] : listeners_) action->RemoveListener(id);
}

void InputProvider::Initialize() {
  input_ = &engine::Input::Current();
  actions_ = std::make_unique<InputActions>(*input_);
  // Handlers of one action phase run in this order.
  Listen(actions_->Tap(), Phase::Performed, &InputProvider::RaiseTap);
  // In the default bindings Hold has the Press interaction, so Performed is the press itself and
  // Canceled its end.
  Listen(actions_->Hold(), Phase::Performed, &InputProvider::RaisePointerDown);
  Listen(actions_->Hold(), Phase::Canceled, &InputProvider::RaisePointerUp);
  Listen(actions_->PointerMove(), Phase::Performed, &InputProvider::RaisePointerMove);
  Listen(actions_->Hold(), Phase::Performed, &InputProvider::StartDrag);
  Listen(actions_->Hold(), Phase::Canceled, &InputProvider::EndDrag);
  Listen(actions_->Hold(), Phase::Performed, &InputProvider::RememberPress);
  Listen(actions_->Hold(), Phase::Canceled, &InputProvider::CheckLongTap);
  Listen(actions_->PointerMove(), Phase::Performed, &InputProvider::ContinueDrag);
  Enable();
}

void InputProvider::Listen(engine::InputAction& action, Phase phase, void (InputProvider::*handler)(const Context&)) {
  auto callback = [this, handler](const Context& context) { (this->*handler)(context); };
  // A phase other than Performed is taken as Canceled, so pass only these two.
  const auto id = phase == Phase::Performed ? action.OnPerformed(callback) : action.OnCanceled(callback);
  listeners_.emplace_back(&action, id);
}

engine::Vector2 InputProvider::PointerPosition() const {
  return input_ != nullptr ? input_->State().PointerPosition() : engine::Vector2{};
}

void InputProvider::Enable() {
  engine::Log::Info("InputProvider.Enable");
  if (actions_) actions_->Enable();
}

void InputProvider::Disable() {
  engine::Log::Info("InputProvider.Disable");
  // A press under way is cancelled inside this call, so pointer up and drag end reach subscribers
  // before it returns.
  if (actions_) actions_->Disable();
}

void InputProvider::StartDrag(const Context& context) {
  currentDrag_ = DragInfo::CreateInitialDrag(context.position);
  dragStart_.Invoke(*currentDrag_);
  isHolding_ = true;
}

void InputProvider::EndDrag(const Context& context) {
  // The last step runs from the latest drag position to the release: start 100, last move 300 and
  // release 300 give delta 0 and overall 200.
  isHolding_ = false;
  // A release without a drag (one that began while disabled) reports nothing.
  if (currentDrag_ && !dragEnd_.Empty()) dragEnd_.Invoke(DragInfo::UpdateDrag(*currentDrag_, context.position));
  currentDrag_.reset();
}

void InputProvider::CheckLongTap(const Context& context) {
  const engine::Vector2 moved = context.position - pressPosition_;
  // Compares the release with the press only, so a pointer that wanders off and comes back still
  // counts. Each axis must differ by less than 0.01: 0.5 is too far.
  if (std::abs(moved.x) < 0.01f && std::abs(moved.y) < 0.01f)
    longTap_.Invoke(DragInfo::CreateInitialDrag(pressPosition_));
}

void InputProvider::ContinueDrag(const Context& context) {
  if (!isHolding_ || !currentDrag_) return;
  // The stored current position becomes the new previous one: from 100, moves to 150 and 200 each
  // give delta 50, with overall 50 and then 100.
  currentDrag_ = DragInfo::UpdateDrag(*currentDrag_, context.action.ReadValue());
  drag_.Invoke(*currentDrag_);
}

}  // namespace VelloricGames::Input
