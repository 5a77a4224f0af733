#pragma once

#include "framework/Shared/Input/IInputProvider.h"

namespace VelloricGames::Input::testing {

// Play input for tests: counts how often it was switched off and on; the test fires its pointer events.
class CountingInput final : public IInputProvider {
 public:
  int disabled = 0;
  int enabled = 0;
  PointerEvent& OnTap() override { return tap_; }
  PointerEvent& OnPointerDown() override { return pointerDown_; }
  PointerEvent& OnPointerMove() override { return pointer_; }
  PointerEvent& OnPointerUp() override { return pointer_; }
  DragEvent& OnDragStart() override { return dragStart_; }
  DragEvent& OnDrag() override { return drag_; }
  DragEvent& OnDragEnd() override { return dragEnd_; }
  DragEvent& OnLongTap() override { return drag_; }
  engine::Vector2 PointerPosition() const override { return {}; }
  void Enable() override { ++enabled; }
  void Disable() override { ++disabled; }

 private:
  PointerEvent tap_;
  PointerEvent pointerDown_;
  PointerEvent pointer_;
  DragEvent dragStart_;
  DragEvent drag_;
  DragEvent dragEnd_;
};

}  // namespace VelloricGames::Input::testing
