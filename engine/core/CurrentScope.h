#pragma once

#include <utility>

namespace engine {

// Makes `instance` the one held in `slot` (the "current" one that code reaches without being handed it)
// for the life of the scope, and gives the slot back to the one before when it ends, so scopes nest.
// A thread_local slot makes it current on the constructing thread only; end the scope on that thread.
template <class T>
class CurrentScope {
 public:
  CurrentScope(T*& slot, T& instance) : slot_(slot), previous_(std::exchange(slot, &instance)) {}
  ~CurrentScope() { slot_ = previous_; }
  CurrentScope(const CurrentScope&) = delete;
  CurrentScope& operator=(const CurrentScope&) = delete;

 private:
  T*& slot_;
  T* previous_;
};

}  // namespace engine
