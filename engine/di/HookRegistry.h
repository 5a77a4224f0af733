#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/ITickable.h"

namespace engine {

// The lifecycle interfaces one object implements, as weak references: the container calls hooks on the
// objects that are still alive but never keeps one alive for them (a transient dies with its last user).
struct HookSet {
  const void* identity = nullptr;  // the complete object, so that one object is registered once
  std::weak_ptr<const void> object;
  std::weak_ptr<IInitializable> initializable;
  std::weak_ptr<ITickable> tickable;
  std::weak_ptr<ILateTickable> lateTickable;
  std::weak_ptr<IDisposable> disposable;

  template <class T>
  static HookSet Of(const std::shared_ptr<T>& object);
  bool IsEmpty() const { return identity == nullptr; }
};

// Calls the lifecycle hooks of the objects a container created: Initialize in creation order, Tick and
// LateTick in creation order every frame, Dispose in reverse creation order. Main thread only.
class HookRegistry {
 public:
  // Registers an object's hooks once; after Start, Initialize runs at once.
  void Add(const HookSet& hooks);
  // Initializes every object registered so far, in creation order, and every later one as it comes.
  void Start();
  void Tick();
  void LateTick();
  // Disposes every live disposable, newest first; all are disposed even when one throws, then the first
  // failure is rethrown. Afterwards nothing is registered any more.
  void DisposeAll();

 private:
  bool IsRegistered(const HookSet& hooks);
  void RunPendingInitializations();
  template <class I>
  void CallEach(std::vector<std::weak_ptr<I>>& list, void (I::*hook)(), const char* what);

  std::vector<std::weak_ptr<IInitializable>> pending_;
  std::size_t nextPending_ = 0;
  bool started_ = false;
  bool initializing_ = false;
  int calling_ = 0;
  std::vector<std::weak_ptr<ITickable>> tickables_;
  std::vector<std::weak_ptr<ILateTickable>> lateTickables_;
  std::vector<std::weak_ptr<IDisposable>> disposables_;
  std::unordered_map<const void*, std::weak_ptr<const void>> registered_;
  std::size_t pruneRegisteredAt_ = 64;
};

template <class T>
HookSet HookSet::Of(const std::shared_ptr<T>& object) {
  HookSet hooks;
  if constexpr (std::is_polymorphic_v<T>) {
    hooks.initializable = std::dynamic_pointer_cast<IInitializable>(object);
    hooks.tickable = std::dynamic_pointer_cast<ITickable>(object);
    hooks.lateTickable = std::dynamic_pointer_cast<ILateTickable>(object);
    hooks.disposable = std::dynamic_pointer_cast<IDisposable>(object);
    if (!hooks.initializable.expired() || !hooks.tickable.expired() || !hooks.lateTickable.expired() ||
        !hooks.disposable.expired()) {
      hooks.identity = dynamic_cast<const void*>(object.get());
      hooks.object = object;
    }
  }
  return hooks;
}

}  // namespace engine
