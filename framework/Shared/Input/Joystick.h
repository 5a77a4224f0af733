#pragma once

#include <functional>
#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/di/IInitializable.h"
#include "framework/Shared/Input/IInputProvider.h"

namespace VelloricGames::Input {

// A virtual stick driven by the drags: its position stays within `Size` of where the drag began, and each
// step reports the direction scaled by how far out it is (zero inside `Threshold`).
class Joystick final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<IInputProvider>>;
  explicit Joystick(std::shared_ptr<IInputProvider> input) : input_(std::move(input)) {}
  ~Joystick() override { Unsubscribe(); }
  Joystick(const Joystick&) = delete;
  Joystick& operator=(const Joystick&) = delete;

  void Initialize() override { Enable(); }
  void Enable();
  // Ends a drag under way.
  void Disable();

  float Size() const { return size_; }
  void SetSize(float size) { size_ = size; }
  float Threshold() const { return threshold_; }
  void SetThreshold(float threshold) { threshold_ = threshold; }
  engine::Vector2 StartPosition() const { return start_; }
  engine::Vector2 Position() const { return position_; }
  float Distance() const { return (position_ - start_).Magnitude(); }
  engine::Vector2 Direction() const;

  Corvath::Utils::SubscriberList<std::function<void()>>& OnStart() { return onStart_; }
  Corvath::Utils::SubscriberList<std::function<void(engine::Vector2)>>& OnDrag() { return onDrag_; }
  Corvath::Utils::SubscriberList<std::function<void()>>& OnEnd() { return onEnd_; }

 private:
  void Start(const DragInfo& drag);
  void Move(const DragInfo& drag);
  void End();
  void Unsubscribe();

  std::shared_ptr<IInputProvider> input_;
  float size_ = 100;
  float threshold_ = 0;
  engine::Vector2 start_;
  engine::Vector2 position_;
  bool dragging_ = false;
  bool subscribed_ = false;
  DragEvent::Id startId_ = 0;
  DragEvent::Id dragId_ = 0;
  DragEvent::Id endId_ = 0;
  Corvath::Utils::SubscriberList<std::function<void()>> onStart_;
  Corvath::Utils::SubscriberList<std::function<void(engine::Vector2)>> onDrag_;
  Corvath::Utils::SubscriberList<std::function<void()>> onEnd_;
};

}  // namespace VelloricGames::Input
