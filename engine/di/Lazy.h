#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/di/Binding.h"
#include "engine/di/DiError.h"
#include "engine/di/TypeId.h"

namespace engine {

// A dependency resolved at its first use rather than when its holder is made, so that A may depend on B
// while B depends on A. Keeps a shared instance only weakly (the container owns it, and a strong reference
// would close a cycle); keeps a transient instance itself. Must not be used after its container is gone.
template <class T>
class Lazy {
 public:
  Lazy() = default;
  Lazy(DiContainer& container, std::string id = {})
      : container_(&container), containerAlive_(detail::ContainerLifetime(container)), id_(std::move(id)) {}

  std::shared_ptr<T> Get() const;
  T* operator->() const { return Get().get(); }
  T& operator*() const { return *Get(); }
  bool IsResolved() const { return resolved_; }

 private:
  DiContainer* container_ = nullptr;
  LifetimeToken containerAlive_;
  std::string id_;
  mutable bool resolved_ = false;
  mutable std::shared_ptr<T> owned_;
  mutable std::weak_ptr<T> shared_;
};

template <class T>
std::shared_ptr<T> Lazy<T>::Get() const {
  if (!resolved_) {
    if (!container_ || !containerAlive_.IsAlive()) {
      throw DiError("Lazy<" + TypeName<T>() + "> used without a live container");
    }
    detail::ResolvedObject resolved = detail::ResolveErased(*container_, TypeId::Of<T>(), id_);
    auto object = std::static_pointer_cast<T>(std::move(resolved.object));
    if (resolved.shared) {
      shared_ = object;
    } else {
      owned_ = object;
    }
    resolved_ = true;
    return object;
  }
  if (owned_) return owned_;
  if (std::shared_ptr<T> object = shared_.lock()) return object;
  throw DiError("Lazy<" + TypeName<T>() + "> used after its container was destroyed");
}

}  // namespace engine
