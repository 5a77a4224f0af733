/*
 * Passes a component's requests on to its game object and that object's world. gameObject_ is null
 * until the component is attached, so none of this may be called from a component's constructor.
 */
#include "engine/objects/Component.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

namespace engine {

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  World& world = gameObject_->GetWorld();
  // The flag is already stored, so a later activation of the object picks it up.
  if (!gameObject_->ActiveInHierarchy() || !awoken_ || destroyed_) return;
  if (enabled) {
    world.Enable(*this);
  } else {
    world.Disable(*this);
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return gameObject_->GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { gameObject_->GetWorld().Routines().Stop(handle); }

void Component::StopAllRoutines() { gameObject_->GetWorld().Routines().StopAll(*this); }

}  // namespace engine
