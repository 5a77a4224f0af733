/*
 * Keeps one process-wide set of the type names that count as debug components and uses it to find
 * the templates the panel shows. Registration adds a name to the set; the search later loads each
 * template of the folder and keeps those whose root carries a component of such a name. A type
 * must therefore be registered before the search, or its templates are passed over without an
 * error.
 */
#include "framework/debugpanel/DebugComponentTypes.h"

#include <mutex>
#include <set>

#include "engine/core/JsonNumber.h"

namespace Corvath::DebugPanel {
namespace {

// The mutex guards `names`. std::less<> lets a string_view be looked up without building a
// std::string.
struct DebugComponentTypeNames {
  std::mutex mutex;
  std::set<std::string, std::less<>> names;
};

// Built on the first call, so a registration made during static initialization already finds it.
DebugComponentTypeNames& RegisteredDebugTypeNames() {
  static DebugComponentTypeNames names;
  return names;
}

// The debug component entry of a template's root, or null.
const nlohmann::json* DebugComponentEntry(const nlohmann::json& root) {
  const auto components = root.find("components");
  if (components == root.end() || !components->is_array()) return nullptr;
  for (const nlohmann::json& entry : *components) {
    // The first registered entry wins; a second debug component on the same root is not looked at.
    if (entry.is_object() && DebugComponentTypes::IsDebugComponentType(entry.value("type", std::string()))) {
      // Points into `root`, so it is valid only as long as that document.
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace

void DebugComponentTypes::Remember(const std::string& typeName) {
  auto& registered = RegisteredDebugTypeNames();
  std::lock_guard lock(registered.mutex);
  registered.names.insert(typeName);
}

bool DebugComponentTypes::IsDebugComponentType(std::string_view typeName) {
  auto& registered = RegisteredDebugTypeNames();
  std::lock_guard lock(registered.mutex);
  return registered.names.find(typeName) != registered.names.end();
}

void DebugComponentTypes::ReadFields(DebugComponent& component, const nlohmann::json& properties) {
  component.tabId = properties.value("tabId", std::string());
  // An absent priority leaves the component's value as it is; 1.5 or 3000000000 throws instead of
  // being rounded or cut.
  if (const auto priority = properties.find("priority"); priority != properties.end()) {
    const auto whole = engine::JsonNumberAs<int>(*priority, engine::FractionRule::WholeOnly);
    if (!whole) throw engine::TemplateError("a debug component's \"priority\" is not a 32-bit whole number");
    component.priority = *whole;
  }
  component.needToShow = properties.value("needToShow", true);
}

std::vector<DebugComponentTemplate> FindDebugComponentTemplates(const engine::ResourceStore& resources,
                                                                engine::TemplateStore& templates) {
  std::vector<DebugComponentTemplate> found;
  for (const std::string& path : resources.List(DebugComponentsFolder)) {
    const nlohmann::json& root = templates.Load(path);
    const nlohmann::json* entry = DebugComponentEntry(root);
    if (entry == nullptr) continue;
    DebugComponent fields;
    DebugComponentTypes::ReadFields(fields, *entry);
    found.push_back({path, root.value("name", std::string()), fields.tabId, fields.priority, fields.needToShow});
  }
  return found;
}

std::string DebugComponentHeaderText(std::string_view componentName) {
  static constexpr std::string_view marker = "DebugComponent";
  std::string header(componentName);
  // The search resumes where the erased text stood, because what followed has moved there:
  // "LevelToolsDebugComponent" becomes "LevelTools".
  for (auto at = header.find(marker); at != std::string::npos; at = header.find(marker, at))
    header.erase(at, marker.size());
  return header;
}

}  // namespace Corvath::DebugPanel
