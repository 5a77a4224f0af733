#pragma once

#include <functional>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Corvath::Utils {

// Component look-ups and small routines on scene objects.
struct SceneObjectExtensions {
  // The UI rectangle of the component's object; null when the object has none.
  static engine::RectTransform* rectTransform(const engine::Component& component) {
    return engine::RectTransform::Of(component.GetGameObject());
  }

  template <class T>
  static T& AddOrGetComponent(engine::GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return *existing;
    return object.AddComponent<T>();
  }

  template <class T>
  static bool HasComponent(const engine::GameObject& object) {
    return object.GetComponent<T>() != nullptr;
  }
  template <class T>
  static bool HasNotComponent(const engine::GameObject& object) {
    return !HasComponent<T>(object);
  }
  template <class T>
  static bool HasComponentInParent(const engine::GameObject& object) {
    return object.GetComponentInParent<T>() != nullptr;
  }
  template <class T>
  static T* GetInactiveComponentInChildren(const engine::Component& component) {
    return component.GetGameObject().GetComponentInChildren<T>(true);
  }

  static engine::GameObject& AddChild(engine::GameObject& object, std::string name);
  // The children go at the end of the frame, as every destroy does.
  static void CleanUpChildren(engine::Transform& transform);
  static void ExecuteInNextFrame(engine::Component& component, std::function<void()> action);
  // Runs the action at once and then every `delay` seconds of game time, while the object lives.
  static void ExecutePeriodically(engine::Component& component, float delay, std::function<void()> action);
};

}  // namespace Corvath::Utils
