#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Lifetime.h"
#include "engine/objects/GameObject.h"
#include "engine/templates/TemplateInstantiator.h"
#include "engine/tweens/Ease.h"
#include "framework/Scripts/Context/AppContext.h"

namespace Corvath::Utils {

// Property readers for the framework's template component types.
struct TemplateProperties {
  // An ease by name ("Linear", "OutQuad", ...); `fallback` when the property is absent. Throws
  // std::invalid_argument for an unknown name.
  static engine::Ease Ease(const nlohmann::json& properties, const char* key, engine::Ease fallback);

  // The T at the path the property names; none when the property is absent, a TemplateError when the path
  // holds no T.
  template <class T>
  static engine::WeakRef<T> ComponentAt(const nlohmann::json& properties, const char* key,
                                        const engine::TemplateContext& context) {
    if (!properties.contains(key)) return {};
    return engine::MakeWeak(&context.RequireComponent<T>(properties[key].get<std::string>()));
  }

  // Lets the live application container fill the component's injected members (nothing without one).
  template <class T>
  static void InjectFromApplication(T& component) {
    if (Core::AppContext* app = Core::AppContext::Current()) app->Container().Inject(component);
  }
};

}  // namespace Corvath::Utils
