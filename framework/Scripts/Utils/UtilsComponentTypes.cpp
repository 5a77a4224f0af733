/*
 * Teaches the component registry to fill two utility components from template JSON, one
 * configuring function to each type name. A missing property falls back to a default, but a listed
 * path that finds no object ends the configuring with a TemplateError.
 */
#include "framework/Scripts/Utils/UtilsComponentTypes.h"

#include <string>

#include "engine/templates/TemplateInstantiator.h"
#include "framework/Scripts/Utils/EnableSwitcher.h"
#include "framework/Scripts/Utils/VersionIndicator.h"

namespace Corvath::Utils {
namespace {

using nlohmann::json;

void ConfigureSwitcher(EnableSwitcher& switcher, const json& properties, const engine::TemplateContext& context) {
  switcher.id = properties.value("id", std::string());
  switcher.onlyInDebug = properties.value("onlyInDebug", false);
  // Starts from an empty list, so configuring replaces earlier entries instead of adding to them.
  switcher.listToSwitch.clear();
  for (const auto& path : properties.value("listToSwitch", json::array())) {
    engine::GameObject* object = context.FindObject(path.get<std::string>());
    if (object == nullptr) throw engine::TemplateError(context.Describe("no object at '" + path.get<std::string>() + "'"));
    switcher.listToSwitch.push_back(engine::MakeWeak(object));
  }
}

}  // namespace

void UtilsComponentTypes::Register(engine::ComponentRegistry& registry) {
  registry.Register<EnableSwitcher>("EnableSwitcher", ConfigureSwitcher);
  registry.Register<VersionIndicator>("VersionIndicator", [](VersionIndicator& indicator, const json& properties,
                                                             const engine::TemplateContext&) {
    // The component's current value is the fallback, so a template without "prefix" keeps the "v"
    // it was built with.
    indicator.prefix = properties.value("prefix", indicator.prefix);
  });
}

}  // namespace Corvath::Utils
