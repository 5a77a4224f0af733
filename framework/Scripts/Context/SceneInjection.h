#pragma once

#include <stdexcept>
#include <utility>

#include "engine/objects/GameObject.h"
#include "framework/Scripts/Context/AppContext.h"

namespace Corvath::Core {

// The application container, for scene components; fails when no application context is live.
inline engine::DiContainer& ApplicationContainer() {
  AppContext* context = AppContext::Current();
  if (context == nullptr) throw std::logic_error("no application context is live");
  return context->Container();
}

// Adds a scene component and lets the application container fill its injected members.
template <class T, class... Args>
T& AddInjectedComponent(engine::GameObject& object, Args&&... args) {
  T& component = object.AddComponent<T>(std::forward<Args>(args)...);
  ApplicationContainer().Inject(component);
  return component;
}

}  // namespace Corvath::Core
