#pragma once

namespace engine {

// Called by the container that created the object:
// once, after the container created it (creation order; see DiContainer::InitializeAll).
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

}  // namespace engine
