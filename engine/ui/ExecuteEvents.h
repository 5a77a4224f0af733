#pragma once

#include <vector>

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"

namespace engine {

// Delivery of UI events to handler components.
class ExecuteEvents {
 public:
  // The nearest object at or above `start` with a live component implementing THandler, or null.
  template <class THandler>
  static GameObject* GetEventHandler(GameObject* start) {
    for (Transform* at = start ? &start->GetTransform() : nullptr; at != nullptr; at = at->Parent()) {
      if (HasHandler<THandler>(at->GetGameObject())) return &at->GetGameObject();
    }
    return nullptr;
  }

  // Calls `send` on every live component of `target` implementing THandler; a failing handler is logged.
  // Returns whether there was one.
  template <class THandler, class Send>
  static bool Execute(GameObject* target, Send&& send) {
    if (target == nullptr) return false;
    std::vector<WeakRef<Component>> handlers;
    for (const auto& component : target->Components()) {
      if (component->IsActiveAndEnabled() && dynamic_cast<THandler*>(component.get())) {
        handlers.push_back(MakeWeak(component.get()));
      }
    }
    for (const auto& weak : handlers) {
      Component* component = weak.Get();
      if (component == nullptr || !component->IsActiveAndEnabled()) continue;  // an earlier handler changed it
      try {
        send(*dynamic_cast<THandler*>(component));
      } catch (const std::exception& error) {
        Log::Error("UI event handler on '" + target->Name() + "' failed: " + error.what());
      }
    }
    return !handlers.empty();
  }

  // Sends to the nearest handler at or above `start`; returns the object that took it, or null.
  template <class THandler, class Send>
  static GameObject* ExecuteHierarchy(GameObject* start, Send&& send) {
    GameObject* handler = GetEventHandler<THandler>(start);
    Execute<THandler>(handler, send);
    return handler;
  }

 private:
  template <class THandler>
  static bool HasHandler(const GameObject& object) {
    for (const auto& component : object.Components()) {
      if (component->IsActiveAndEnabled() && dynamic_cast<THandler*>(component.get())) return true;
    }
    return false;
  }
};

}  // namespace engine
