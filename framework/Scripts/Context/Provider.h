#pragma once

#include "engine/core/Lifetime.h"
#include "engine/objects/Object.h"

namespace Corvath::Core {

template <class T>
class IProvider {
 public:
  virtual ~IProvider() = default;
  // The last registered component while it lives; null before the first registration and once it is gone.
  virtual T* Instance() const = 0;
};

template <class T>
class IRegistry {
 public:
  virtual ~IRegistry() = default;
  virtual void Registry(T& instance) = 0;
};

// A shared service that holds the latest scene component of type T (registered by the component when it
// wakes). Services keep the provider, never the component. It holds the component weakly: after the
// component is destroyed, Instance() answers null rather than a destroyed object.
template <class T>
class Provider : public IProvider<T>, public IRegistry<T> {
 public:
  T* Instance() const override { return instance_.Get(); }
  void Registry(T& instance) override { instance_ = engine::MakeWeak(&instance); }

 private:
  engine::WeakRef<T> instance_;
};

}  // namespace Corvath::Core
