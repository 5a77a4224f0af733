#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/resources/ResourceStore.h"
#include "engine/templates/TemplateInstantiator.h"

namespace engine {

// Templates by resource path ("UI/InfoPopUp"): each is read and parsed once, then instantiated as often as
// asked. A missing or malformed template raises a ResourceError or TemplateError that names its path.
class TemplateStore {
 public:
  TemplateStore(const ResourceStore& resources, const ComponentRegistry& registry)
      : resources_(resources), instantiator_(registry) {}

  const nlohmann::json& Load(std::string_view path);
  bool Exists(std::string_view path) const { return resources_.Exists(path); }
  GameObject& Instantiate(std::string_view path, Transform* parent = nullptr);
  std::size_t LoadedCount() const { return loaded_.size(); }

 private:
  const ResourceStore& resources_;
  TemplateInstantiator instantiator_;
  std::map<std::string, nlohmann::json, std::less<>> loaded_;
};

}  // namespace engine
