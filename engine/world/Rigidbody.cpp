/*
 * Turns impulses into changes of velocity and spin, and those into movement of the transform.
 * Impulses do not move the object themselves; that waits for the next Simulate, which Update runs
 * with the frame's time.
 */
#include "engine/world/Rigidbody.h"

#include <numbers>
#include <stdexcept>

#include "engine/loop/Time.h"
#include "engine/objects/Transform.h"

namespace engine {
namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// An axis without inertia, as for a box of zero size, gets 0, so impulses do not turn the body
// about it.
float Inverse(float value) { return value > 0 ? 1 / value : 0; }

}  // namespace

void Rigidbody::SetMass(float mass) {
  // Written as a negation so that NaN is refused too.
  if (!(mass > 0)) throw std::invalid_argument("A rigid body's mass must be above 0");
  mass_ = mass;
}

Vector3 Rigidbody::InverseInertia() const {
  const Vector3 s = Vector3::Scale(size_, size_);
  // For mass 1 and size (1, 1, 3) the inertia about y is 10 / 12, so its inverse is 1.2.
  const float k = mass_ / 12;
  return {Inverse(k * (s.y + s.z)), Inverse(k * (s.x + s.z)), Inverse(k * (s.x + s.y))};
}

void Rigidbody::AddImpulse(Vector3 impulse) {
  if (isKinematic_) return;
  velocity_ += impulse / mass_;
}

void Rigidbody::AddImpulseAtPosition(Vector3 impulse, Vector3 worldPoint) {
  if (isKinematic_) return;
  AddImpulse(impulse);
  const Transform& transform = GetTransform();
  const Quaternion rotation = transform.Rotation();
  // The angular impulse, taken into the box's own axes, through its inverse inertia and back.
  const Vector3 angular = Vector3::Cross(worldPoint - transform.Position(), impulse);
  angularVelocity_ += rotation * Vector3::Scale(InverseInertia(), rotation.Inverse() * angular);
}

void Rigidbody::Simulate(float seconds) {
  if (isKinematic_ || seconds <= 0) return;
  Transform& transform = GetTransform();
  const Vector3 acceleration = useGravity_ ? gravity_ : Vector3::Zero();
  // Uses the velocity from before the step, so it has to come before the velocity update below.
  transform.SetPosition(transform.Position() + velocity_ * seconds + acceleration * (0.5f * seconds * seconds));
  velocity_ += acceleration * seconds;
  const float speed = angularVelocity_.Magnitude();
  if (speed > 0) {
    const Quaternion turn = Quaternion::AngleAxis(speed * seconds * kRadToDeg, angularVelocity_);
    transform.SetRotation((turn * transform.Rotation()).Normalized());
  }
}

void Rigidbody::Update() { Simulate(Time::DeltaTime()); }

}  // namespace engine
