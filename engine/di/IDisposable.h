#pragma once

namespace engine {

// Called by the container that created the object:
// once, when the container is disposed (reverse creation order).
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace engine
