#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/di/TypeId.h"
#include "framework/configs/ConfigCheck.h"
#include "framework/configs/ConfigProperty.h"
#include "framework/configs/ConfigRanges.h"
#include "framework/configs/IPostProcessable.h"
#include "framework/configs/Parser.h"

namespace Corvath::Configs {

// Everything the configuration system knows of one configuration class: its bound properties in declaration
// order, how to make an object, how to bind it in the container and how to post-process it.
struct ConfigClassDescription {
  std::string name;
  engine::TypeId type = engine::TypeId::Of<void>();
  std::vector<ConfigPropertyDescriptor> properties;
  std::function<std::shared_ptr<void>()> create;
  std::function<void(engine::DiContainer&, const std::shared_ptr<void>&)> bind;
  // Set when the class is IPostProcessable.
  std::function<void(void*)> postProcess;
};

// One configuration object with the description of its class.
class ConfigObject {
 public:
  ConfigObject(std::shared_ptr<void> instance, std::shared_ptr<const ConfigClassDescription> description)
      : instance_(std::move(instance)), description_(std::move(description)) {}

  void* Get() const { return instance_.get(); }
  const std::shared_ptr<void>& Instance() const { return instance_; }
  const ConfigClassDescription& Description() const { return *description_; }
  engine::TypeId Type() const { return description_->type; }

  // The object as its class; std::logic_error for another class.
  template <class T>
  T& As() const {
    if (!(Type() == engine::TypeId::Of<T>())) {
      throw std::logic_error("configuration object is no " + engine::TypeName<T>());
    }
    return *static_cast<T*>(instance_.get());
  }

 private:
  std::shared_ptr<void> instance_;
  std::shared_ptr<const ConfigClassDescription> description_;
};

// Collects the bound properties of a configuration class T, in the order they are declared. T declares
//   static void DescribeConfig(Corvath::Configs::ConfigDescriber<T>& config) {
//     config.Json("Defaults", &T::Defaults, {.key = "wallet_defaults"});
//     config.Json("Figures", &T::Figures, {.key = "GatheredFigure", .isMultiConfig = true})
//         .Checked([](T& configs, const ConfigCheckContext&) { return configs.FiguresProblem(); });
//   }
// Members of a base class may be listed too (&Base::Member); a derived class lists them first to keep the
// order its base declares. A value whose type declares ranges (ConfigRanges.h) is checked against them;
// Checked adds a check of the last listed property against the rest of the filled object.
template <class T>
class ConfigDescriber {
 public:
  using Check = std::function<ConfigProblem(T& object, const ConfigCheckContext& context)>;

  explicit ConfigDescriber(std::vector<ConfigPropertyDescriptor>& properties) : properties_(properties) {}

  template <class Value, class Owner>
  ConfigDescriber& Json(std::string name, Value Owner::*member, ConfigPropertyOptions options = {}) {
    static_assert(std::is_base_of_v<Owner, T>, "the member must belong to the configuration class");
    ConfigPropertyDescriptor property;
    property.className = engine::TypeName<T>();
    property.name = std::move(name);
    property.options = std::move(options);
    property.parseAndStore = [member](void* object, const IConfigParser& parser, std::string_view text) {
      static_cast<T*>(object)->*member = parser.ParseJson<Value>(text);
    };
    property.parse = [](const IConfigParser& parser, std::string_view text) -> std::shared_ptr<void> {
      return std::make_shared<Value>(parser.ParseJson<Value>(text));
    };
    property.storeParsed = [member](void* object, void* value) {
      static_cast<T*>(object)->*member = std::move(*static_cast<Value*>(value));
    };
    property.reset = [member](void* object) { static_cast<T*>(object)->*member = T{}.*member; };
    if constexpr (HasConfigRanges<Value> || HasConfigRanges<typename ElementOf<Value>::type>) {
      property.check = [member, key = property.Key()](void* object, const ConfigCheckContext&) {
        return CheckRanges(key, static_cast<T*>(object)->*member);
      };
    }
    properties_.push_back(std::move(property));
    return *this;
  }

  // Runs after the ranges of the last listed property, when they pass.
  ConfigDescriber& Checked(Check check) {
    ConfigPropertyDescriptor& property = properties_.back();
    property.check = [ranges = std::move(property.check), check = std::move(check)](
                         void* object, const ConfigCheckContext& context) -> ConfigProblem {
      if (ranges) {
        if (ConfigProblem problem = ranges(object, context)) return problem;
      }
      return check(*static_cast<T*>(object), context);
    };
    return *this;
  }

 private:
  struct NoElement {};
  template <class Value>
  struct ElementOf {
    using type = NoElement;
  };
  template <class Element, class Allocator>
  struct ElementOf<std::vector<Element, Allocator>> {
    using type = Element;
  };

  std::vector<ConfigPropertyDescriptor>& properties_;
};

template <class T>
concept DescribedConfig = std::is_default_constructible_v<T> && requires(ConfigDescriber<T>& describer) {
  T::DescribeConfig(describer);
};

// The description of T, bound in the container under T and the listed interfaces.
template <DescribedConfig T, class... Interfaces>
std::shared_ptr<const ConfigClassDescription> DescribeConfigClass() {
  auto description = std::make_shared<ConfigClassDescription>();
  description->name = engine::TypeName<T>();
  description->type = engine::TypeId::Of<T>();
  ConfigDescriber<T> describer(description->properties);
  T::DescribeConfig(describer);
  description->create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
  // One shared instance, injected before it is first handed out.
  description->bind = [](engine::DiContainer& container, const std::shared_ptr<void>& instance) {
    container.Bind<T, Interfaces...>()
        .FromMethod([object = std::static_pointer_cast<T>(instance)](engine::DiContainer& owner) {
          owner.Inject(*object);
          return object;
        })
        .AsSingle();
  };
  if constexpr (std::is_base_of_v<IPostProcessable, T>) {
    description->postProcess = [](void* object) { static_cast<T*>(object)->PostProcess(); };
  }
  return description;
}

}  // namespace Corvath::Configs
