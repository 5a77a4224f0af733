#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/input/Input.h"
#include "framework/Shared/Input/IInputProvider.h"
#include "framework/Shared/Input/InputActions.h"

namespace VelloricGames::Input {

// Turns the "Gameplay" actions of the engine's input into the play events. A press raises pointer down
// then drag start; a move while pressed raises pointer move then drag; a release raises pointer up, drag
// end, then a long tap when the pointer did not move. A tap is what the tap interaction reports. There is
// no distance threshold before a drag and no time threshold for the long tap.
class InputProvider final : public IInputProvider, public engine::IInitializable {
 public:
  InputProvider() = default;
  ~InputProvider() override;
  InputProvider(const InputProvider&) = delete;
  InputProvider& operator=(const InputProvider&) = delete;

  // Makes the actions on the current engine input, subscribes and enables them.
  void Initialize() override;

  PointerEvent& OnTap() override { return tap_; }
  PointerEvent& OnPointerDown() override { return pointerDown_; }
  PointerEvent& OnPointerMove() override { return pointerMove_; }
  PointerEvent& OnPointerUp() override { return pointerUp_; }
  DragEvent& OnDragStart() override { return dragStart_; }
  DragEvent& OnDrag() override { return drag_; }
  DragEvent& OnDragEnd() override { return dragEnd_; }
  DragEvent& OnLongTap() override { return longTap_; }

  engine::Vector2 PointerPosition() const override;
  void Enable() override;
  void Disable() override;

 private:
  using Context = engine::InputActionContext;
  void Listen(engine::InputAction& action, engine::InputActionPhase phase,
              void (InputProvider::*handler)(const Context&));

  void RaiseTap(const Context& context) { tap_.Invoke(context.position); }
  void RaisePointerDown(const Context& context) { pointerDown_.Invoke(context.position); }
  void RaisePointerUp(const Context& context) { pointerUp_.Invoke(context.position); }
  void RaisePointerMove(const Context& context) { pointerMove_.Invoke(context.action.ReadValue()); }
  void StartDrag(const Context& context);
  void EndDrag(const Context& context);
  void RememberPress(const Context& context) { pressPosition_ = context.position; }
  void CheckLongTap(const Context& context);
  void ContinueDrag(const Context& context);

  PointerEvent tap_;
  PointerEvent pointerDown_;
  PointerEvent pointerMove_;
  PointerEvent pointerUp_;
  DragEvent dragStart_;
  DragEvent drag_;
  DragEvent dragEnd_;
  DragEvent longTap_;

  std::optional<DragInfo> currentDrag_;
  bool isHolding_ = false;
  engine::Vector2 pressPosition_;
  engine::Input* input_ = nullptr;
  std::unique_ptr<InputActions> actions_;
  std::vector<std::pair<engine::InputAction*, engine::InputAction::ListenerId>> listeners_;
};

}  // namespace VelloricGames::Input
