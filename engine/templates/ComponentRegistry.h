#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/objects/GameObject.h"

namespace engine {

class TemplateContext;

// A template that cannot be built: the message names the template and the node.
class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Maps the type names that templates use to component types: how to add one to an object and how to set
// its properties from the template's JSON. Transforms are registered apart because an object is created
// with its transform.
class ComponentRegistry {
 public:
  template <class T>
  using Configure = std::function<void(T&, const nlohmann::json& properties, const TemplateContext& context)>;

  ComponentRegistry();

  template <class T>
  void Register(std::string typeName, Configure<T> configure = {}) {
    components_[std::move(typeName)] = Entry{
        [](GameObject& object) -> Component& { return object.AddComponent<T>(); },
        Erase<T>(std::move(configure))};
  }

  template <class T>
  void RegisterTransform(std::string typeName, Configure<T> configure = {}) {
    transforms_[std::move(typeName)] = TransformEntry{[] { return std::make_unique<T>(); }, Erase<T>(std::move(configure))};
  }

  bool HasComponent(std::string_view typeName) const { return components_.find(typeName) != components_.end(); }
  bool HasTransform(std::string_view typeName) const { return transforms_.find(typeName) != transforms_.end(); }

 private:
  friend class TemplateInstantiator;
  using ErasedConfigure = std::function<void(Component&, const nlohmann::json&, const TemplateContext&)>;
  struct Entry {
    std::function<Component&(GameObject&)> add;
    ErasedConfigure configure;
  };
  struct TransformEntry {
    std::function<std::unique_ptr<Transform>()> create;
    ErasedConfigure configure;
  };

  template <class T>
  static ErasedConfigure Erase(Configure<T> configure) {
    if (!configure) return {};
    return [configure = std::move(configure)](Component& component, const nlohmann::json& properties,
                                              const TemplateContext& context) {
      configure(static_cast<T&>(component), properties, context);
    };
  }

  std::map<std::string, Entry, std::less<>> components_;
  std::map<std::string, TransformEntry, std::less<>> transforms_;
};

}  // namespace engine
