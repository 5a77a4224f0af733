/*
 * Moves a target and its particles along a bottle, frame by frame, until a limit on local x is
 * reached. SetParts comes first, then Init, which sets start and limit, then Play; Play itself
 * doesn't rewind the target.
 */
#include "game/SortGame/Views/BottleShiningEffect.h"

#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"

namespace Game {

void BottleShiningEffect::SetParts(Parts parts) {
  particles_.clear();
  for (engine::ParticleSystem* system : parts.particles) particles_.push_back(engine::MakeWeak(system));
  target_ = engine::MakeWeak(parts.animatedTarget);
  // Moved last, since the lines above still read from the argument.
  parts_ = std::move(parts);
}

void BottleShiningEffect::Init(engine::Vector3 localPosition, float bottleHeight) {
  GetTransform().SetLocalPosition(localPosition);
  maxMovement_ = parts_.maxMovementOffset + bottleHeight;
  if (engine::Transform* target = target_.Get()) target->SetLocalPosition(parts_.movementAxis * parts_.initialOffset);
}

void BottleShiningEffect::Play() {
  for (const auto& system : particles_) {
    if (engine::ParticleSystem* alive = system.Get()) alive->Play();
  }
  isActive_ = true;
  SetEnabled(true);
}

void BottleShiningEffect::Stop() {
  for (const auto& system : particles_) {
    if (engine::ParticleSystem* alive = system.Get()) alive->Stop();
  }
  isActive_ = false;
  SetEnabled(false);
  // Invoked after the flag and the component are off, so a listener that calls Play again isn't
  // undone.
  stopped_.Invoke();
}

void BottleShiningEffect::Update() {
  engine::Transform* target = target_.Get();
  if (!isActive_ || target == nullptr) return;
  // The turn is by frame, the rise by time.
  const engine::Quaternion turn = engine::Quaternion::AngleAxis(parts_.rotationAngle, parts_.rotationAxis);
  target->SetLocalRotation(target->LocalRotation() * turn);
  // At speed 6 and a frame of 0.02 s the target advances 0.12 along a unit axis.
  const engine::Vector3 step = parts_.movementAxis * parts_.movementSpeed * engine::Time::DeltaTime();
  target->SetLocalPosition(target->LocalPosition() + step);
  if (target->LocalPosition().x >= maxMovement_) Stop();
}

}  // namespace Game
