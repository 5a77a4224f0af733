/*
 * Adds Perlin noise to an anchor position and anchor angles each LateUpdate. Anchor takes the
 * current noise off the present pose, so starting causes no jump. The last written pose is
 * remembered; a difference from it means something else moved the object, and the anchor is then
 * worked out anew.
 */
#include "framework/Shared/Tools/WanderAround.h"

#include "engine/loop/Time.h"
#include "engine/math/PerlinNoise.h"
#include "engine/math/Random.h"
#include "engine/objects/Transform.h"

namespace Corvath::Tools {
namespace {

// A squared length: moves shorter than 0.00001 units count as rounding.
constexpr float kMovedSquared = 1e-10f;

float SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
  const engine::Vector3 d = a - b;
  return engine::Vector3::Dot(d, d);
}

}  // namespace

void WanderAround::Awake() {
  // Gives each instance its own stretch of noise. Must precede Anchor, whose Noise call reads it.
  offset_ = engine::Random::Shared().Value() * 1000;
  Anchor();
}

void WanderAround::StartWandering() {
  Anchor();
  isWorking = true;
}

void WanderAround::Anchor() {
  const engine::Transform& transform = GetTransform();
  startPosition_ = transform.LocalPosition() - Noise(TranslateAmplitude);
  lastPosition_ = startPosition_;
  startAngles_ = transform.LocalEulerAngles() - Noise(RotateAmplitude);
  lastRotation_ = transform.LocalRotation();
}

void WanderAround::LateUpdate() {
  if (!isWorking) return;
  engine::Transform& transform = GetTransform();
  const engine::Vector3 move = Noise(TranslateAmplitude);
  if (SquaredDistance(transform.LocalPosition(), lastPosition_) >= kMovedSquared) {
    startPosition_ = transform.LocalPosition() - move;
  }
  lastPosition_ = startPosition_ + move;
  transform.SetLocalPosition(lastPosition_);

  const engine::Vector3 turn = Noise(RotateAmplitude);
  if (!(transform.LocalRotation() == lastRotation_)) startAngles_ = transform.LocalEulerAngles() - turn;
  transform.SetLocalEulerAngles(startAngles_ + turn);
  // Read back after the write, so the next comparison uses the rotation as the transform holds it.
  lastRotation_ = transform.LocalRotation();
}

engine::Vector3 WanderAround::Noise(engine::Vector3 amplitude) const {
  const float t = static_cast<float>(engine::Time::TimeSinceStart()) * TimeScale + offset_;
  // Maps noise 0..1 to +a..-a: with a = 0.2, noise 0.75 gives -0.1. The different `k` values keep
  // the axes from moving in step.
  auto axis = [t](float a, float k) { return a * (1 - 2 * engine::PerlinNoise(t, k)); };
  return {axis(amplitude.x, 0), axis(amplitude.y, 5), axis(amplitude.z, 10)};
}

}  // namespace Corvath::Tools
