/*
 * Listens to the input provider's three drag events and keeps a start point and a clamped position
 * between them. Enable subscribes once however often it is called. Disable unsubscribes first and
 * then ends a drag under way, so listeners still get their end call.
 */
#include "framework/Shared/Input/Joystick.h"

namespace VelloricGames::Input {

void Joystick::Enable() {
  if (subscribed_) return;
  subscribed_ = true;
  startId_ = input_->OnDragStart().Add([this](const DragInfo& drag) { Start(drag); });
  dragId_ = input_->OnDrag().Add([this](const DragInfo& drag) { Move(drag); });
  endId_ = input_->OnDragEnd().Add([this](const DragInfo&) { End(); });
}

void Joystick::Disable() {
  Unsubscribe();
  End();
}

void Joystick::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  input_->OnDragStart().Remove(startId_);
  input_->OnDrag().Remove(dragId_);
  input_->OnDragEnd().Remove(endId_);
}

engine::Vector2 Joystick::Direction() const {
  const float distance = Distance();
  // The second test keeps tiny distances out of the division even when the threshold is zero.
  if (distance <= threshold_ || distance < 0.00001f) return {};
  return (position_ - start_) / distance;
}

void Joystick::Start(const DragInfo& drag) {
  dragging_ = true;
  start_ = position_ = drag.StartPosition();
  onStart_.Invoke();
}

void Joystick::Move(const DragInfo& drag) {
  position_ = drag.CurrentPosition();
  const engine::Vector2 offset = position_ - start_;
  const float distance = offset.Magnitude();
  // With a size of 100, an offset of (300, 0) is scaled by 100 / 300 and the stick rests at (100,
  // 0) from the start.
  if (distance > size_) position_ = start_ + offset * (size_ / distance);
  onDrag_.Invoke(size_ > 0 ? Direction() * (Distance() / size_) : engine::Vector2{});
}

void Joystick::End() {
  if (!dragging_) return;
  dragging_ = false;
  onEnd_.Invoke();
}

}  // namespace VelloricGames::Input
