#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/TypeName.h"

namespace Corvath::Configs {

class ConfigObject;
struct ConfigPropertyDescriptor;

// Runs after the properties of one configuration object are filled, once per bound property.
class IConfigPostProcessor {
 public:
  virtual ~IConfigPostProcessor() = default;
  virtual void Process(ConfigObject& container, const ConfigPropertyDescriptor& property) = 0;
};

class EmptyPostProcessor final : public IConfigPostProcessor {
 public:
  void Process(ConfigObject&, const ConfigPropertyDescriptor&) override {}
};

// Names a post-processor class and makes its objects; only classes that are IConfigPostProcessor with a
// public parameterless constructor can be named.
class PostProcessorType {
 public:
  template <class T>
  static PostProcessorType Of() {
    static_assert(std::is_base_of_v<IConfigPostProcessor, T>, "Argument should be a subtype of IConfigPostProcessor");
    return PostProcessorType(engine::TypeName<T>(), [] { return std::make_unique<T>(); });
  }

  const std::string& Name() const { return name_; }
  std::unique_ptr<IConfigPostProcessor> Create() const { return create_(); }

 private:
  using Factory = std::function<std::unique_ptr<IConfigPostProcessor>()>;
  PostProcessorType(std::string name, Factory create) : name_(std::move(name)), create_(std::move(create)) {}

  std::string name_;
  Factory create_;
};

class PostProcessorsFactory {
 public:
  virtual ~PostProcessorsFactory() = default;
  virtual std::unique_ptr<IConfigPostProcessor> Create(const PostProcessorType& postProcessorType) {
    return postProcessorType.Create();
  }
};

}  // namespace Corvath::Configs
