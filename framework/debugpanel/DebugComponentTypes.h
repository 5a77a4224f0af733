#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateStore.h"
#include "framework/Scripts/Utils/TemplateProperties.h"
#include "framework/debugpanel/DebugComponent.h"

namespace Corvath::DebugPanel {

// The resource folder whose templates are the panel's components.
inline constexpr std::string_view DebugComponentsFolder = "DebugPanel";

// A debug component's template: one file in "DebugPanel/" whose root object carries a component of a type
// registered with RegisterDebugComponent, for instance
//   {"name": "LevelToolsDebugComponent", "transform": {"type": "RectTransform", "sizeDelta": [1000, 300]},
//    "components": [{"type": "LevelDebug", "tabId": "Level", "priority": 1, "needToShow": true, ...}],
//    "children": [...]}
// The page shows it under a header made of the object's name without "DebugComponent" and above a separation
// line; the root's height is the height the page gives it.
class DebugComponentTypes {
 public:
  // Registers T under `typeName`: its template entry sets "tabId" (text), "priority" (integer, 0 when absent)
  // and "needToShow" (true when absent), then `configure` runs and the application container injects it.
  template <class T>
  static void Register(engine::ComponentRegistry& registry, std::string typeName,
                       engine::ComponentRegistry::Configure<T> configure = {}) {
    static_assert(std::is_base_of_v<DebugComponent, T>, "debug components derive from DebugComponent");
    Remember(typeName);
    registry.Register<T>(std::move(typeName),
                         [configure = std::move(configure)](T& component, const nlohmann::json& properties,
                                                            const engine::TemplateContext& context) {
                           ReadFields(component, properties);
                           if (configure) configure(component, properties, context);
                           Utils::TemplateProperties::InjectFromApplication(component);
                         });
  }

  static bool IsDebugComponentType(std::string_view typeName);
  // The three base fields of a template entry.
  static void ReadFields(DebugComponent& component, const nlohmann::json& properties);

 private:
  static void Remember(const std::string& typeName);
};

// What the panel needs to know of one component template without building it.
struct DebugComponentTemplate {
  std::string path;  // "DebugPanel/LevelToolsDebugComponent"
  std::string name;  // the root object's name
  std::string tabId;
  int priority = 0;
  bool needToShow = true;
};

// Every debug component template of "DebugPanel/", in the order the resource store lists them. Files there
// whose root carries no debug component are skipped.
std::vector<DebugComponentTemplate> FindDebugComponentTemplates(const engine::ResourceStore& resources,
                                                                engine::TemplateStore& templates);

// The header a page shows above a component: its name with every "DebugComponent" removed.
std::string DebugComponentHeaderText(std::string_view componentName);

}  // namespace Corvath::DebugPanel
