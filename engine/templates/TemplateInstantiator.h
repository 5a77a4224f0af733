#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/templates/ComponentRegistry.h"

namespace engine {

// What a component's property setter may look up while a template is built: other objects and components
// of the same instance, by a path of names from the template's root ("" is the root itself).
class TemplateContext {
 public:
  TemplateContext(GameObject& root, std::string templateName) : root_(root), templateName_(std::move(templateName)) {}

  GameObject& Root() const { return root_; }
  GameObject* FindObject(std::string_view path) const;
  template <class T>
  T* FindComponent(std::string_view path) const {
    GameObject* object = FindObject(path);
    return object ? object->GetComponent<T>() : nullptr;
  }
  // Like FindComponent, but a missing reference is a TemplateError naming the path.
  template <class T>
  T& RequireComponent(std::string_view path) const {
    if (T* found = FindComponent<T>(path)) return *found;
    throw TemplateError(Describe("no such component at '" + std::string(path) + "'"));
  }
  std::string Describe(const std::string& problem) const { return "Template '" + templateName_ + "': " + problem; }

 private:
  GameObject& root_;
  std::string templateName_;
};

// Builds game objects from a template: a JSON object tree
//   {"name": "...", "active": true, "transform": {"type": "RectTransform", ...properties},
//    "components": [{"type": "Image", ...properties}, ...], "children": [ ...nodes ]}
// Every object is created first, inactive, then the properties are set (so references to any part of the
// tree resolve), and only then is the root activated, so Awake sees a fully configured tree.
class TemplateInstantiator {
 public:
  explicit TemplateInstantiator(const ComponentRegistry& registry) : registry_(registry) {}

  // Throws TemplateError (naming `templateName` and the node) for an unknown type or a bad property; nothing
  // of the failed instance is left behind.
  GameObject& Instantiate(const nlohmann::json& tree, Transform* parent, const std::string& templateName) const;

 private:
  struct Pending {
    Component* component;
    const ComponentRegistry::ErasedConfigure* configure;
    const nlohmann::json* properties;
    std::string nodePath;
    std::string typeName;
  };
  GameObject& Build(const nlohmann::json& node, Transform* parent, const std::string& nodePath,
                    const std::string& templateName, std::vector<Pending>& pending, GameObject** createdRoot) const;

  const ComponentRegistry& registry_;
};

}  // namespace engine
