#pragma once

#include <nlohmann/json.hpp>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateInstantiator.h"
#include "framework/Scripts/Utils/TemplateProperties.h"
#include "framework/Shared/Ui/Window.h"

namespace Corvath::Ui {

// The framework's component types that UI templates name, with their JSON properties (the engine's own
// register in engine::UiTemplateTypes).
class UiTemplateTypes {
 public:
  // The window framework's roots, background, faders and the info pop-up.
  static void RegisterFrameworkTypes(engine::ComponentRegistry& registry);
  // "TweenAnimation": "id" and its "steps", each {"scale": [x, y, z], "duration", "ease"}, {"interval":
  // seconds} or {"event": name}. Registered once, by whichever module asks first.
  static void RegisterTweenAnimation(engine::ComponentRegistry& registry);

  // A component that the application container injects as the template is built (before it wakes).
  template <class T>
  static void RegisterInjected(engine::ComponentRegistry& registry, std::string typeName,
                               engine::ComponentRegistry::Configure<T> configure = {}) {
    registry.Register<T>(std::move(typeName), [configure = std::move(configure)](
                                                  T& component, const nlohmann::json& properties,
                                                  const engine::TemplateContext& context) {
      if (configure) configure(component, properties, context);
      Utils::TemplateProperties::InjectFromApplication(component);
    });
  }

  // A window type: "showBackground" and then its own properties.
  template <class T>
  static void RegisterWindow(engine::ComponentRegistry& registry, std::string typeName,
                             engine::ComponentRegistry::Configure<T> configure = {}) {
    RegisterInjected<T>(registry, std::move(typeName), [configure = std::move(configure)](
                                                           T& window, const nlohmann::json& properties,
                                                           const engine::TemplateContext& context) {
      window.SetShowBackground(properties.value("showBackground", false));
      if (configure) configure(window, properties, context);
    });
  }
};

}  // namespace Corvath::Ui
