#pragma once

namespace engine {

// Called by the container that created the object:
// every frame, from DiContainer::Tick.
class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

}  // namespace engine
