#pragma once

#include <string>
#include <vector>

#include "engine/objects/Object.h"
#include "engine/objects/Routine.h"

namespace engine {

class GameObject;
class Transform;

// Behaviour attached to a game object. The world calls the lifecycle hooks:
//   Awake      once, when the object is first active in the hierarchy (at once if it already is);
//   OnEnable   each time the component becomes active and enabled;
//   Start      once, before its first Update;
//   Update, LateUpdate   every frame while active and enabled (LateUpdate after every Update);
//   OnDisable  each time it stops being active and enabled;
//   OnDestroy  once, at the end of the frame in which it or its object was destroyed (only if awoken).
// A hook that throws is logged and the world carries on with the next component.
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& GetGameObject() const { return *gameObject_; }
  Transform& GetTransform() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return live_; }

  template <class T>
  T* GetComponent() const;

  // Frame-stepped routines run by the world on this component's behalf; they end when its object is
  // deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

 protected:
  Component() : Object("") {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable has not
  bool started_ = false;
  bool destroyed_ = false;  // OnDestroy has run
};

}  // namespace engine
