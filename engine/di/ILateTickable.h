#pragma once

namespace engine {

// Called by the container that created the object:
// every frame after the updates, from DiContainer::LateTick.
class ILateTickable {
 public:
  virtual ~ILateTickable() = default;
  virtual void LateTick() = 0;
};

}  // namespace engine
