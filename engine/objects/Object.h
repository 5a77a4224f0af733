#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Lifetime.h"

namespace engine {

// Base of everything that lives in the world: a name, an identity and a lifetime that ends when the object
// is destroyed (at the end of the frame in which Destroy was asked for).
class Object {
 public:
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::uint64_t InstanceId() const { return instanceId_; }

  bool IsAlive() const { return lifetime_.IsAlive(); }
  LifetimeToken Token() const { return lifetime_.Token(); }
  // True from the Destroy call until the object is gone.
  bool IsBeingDestroyed() const { return destroyRequested_; }

 protected:
  explicit Object(std::string name);

 private:
  friend class World;
  std::string name_;
  std::uint64_t instanceId_;
  Lifetime lifetime_;
  bool destroyRequested_ = false;
};

template <class T>
WeakRef<T> MakeWeak(T* object) {
  return object ? WeakRef<T>(object, object->Token()) : WeakRef<T>();
}

}  // namespace engine
