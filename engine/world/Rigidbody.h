#pragma once

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"

namespace engine {

// A body that moves its object by its velocity, its spin and, when switched on, gravity. It meets nothing:
// there are no collisions. The world's frame steps it with the frame's scaled time. A kinematic body is left
// to tweens and code: the simulation does not move it and impulses on it are ignored.
//
// Each step is exact for its constant acceleration, so a fall does not depend on the frame rate. The spin
// keeps its world axis, which is exact for a body whose mass fills a cube (a flat box would also wobble,
// which is left out).
class Rigidbody final : public Component {
 public:
  static constexpr Vector3 kDefaultGravity{0, -9.81f, 0};

  float Mass() const { return mass_; }
  // Throws std::invalid_argument unless the mass is above 0.
  void SetMass(float mass);
  // The box, in world units and centred on the object, that the mass fills evenly: it sets how hard an
  // off-centre impulse turns the body.
  Vector3 Size() const { return size_; }
  void SetSize(Vector3 size) { size_ = size; }
  bool IsKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic) { isKinematic_ = kinematic; }
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool use) { useGravity_ = use; }
  Vector3 Gravity() const { return gravity_; }
  void SetGravity(Vector3 acceleration) { gravity_ = acceleration; }

  Vector3 Velocity() const { return velocity_; }
  void SetVelocity(Vector3 velocity) { velocity_ = velocity; }
  // Radians per second about the world axes.
  Vector3 AngularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(Vector3 radiansPerSecond) { angularVelocity_ = radiansPerSecond; }

  // A change of momentum at the body's centre.
  void AddImpulse(Vector3 impulse);
  // A change of momentum at a world point: the body also starts to turn about its centre when the point lies
  // off the line of the impulse through it.
  void AddImpulseAtPosition(Vector3 impulse, Vector3 worldPoint);

  // One step of the simulation; Update calls it with the frame's time.
  void Simulate(float seconds);

 protected:
  void Update() override;

 private:
  // The inverse of the box's inertia about its own axes (diagonal).
  Vector3 InverseInertia() const;

  float mass_ = 1;
  Vector3 size_ = Vector3::One();
  bool isKinematic_ = false;
  bool useGravity_ = true;
  Vector3 gravity_ = kDefaultGravity;
  Vector3 velocity_;
  Vector3 angularVelocity_;
};

}  // namespace engine
