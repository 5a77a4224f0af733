#pragma once

#include <vector>

#include "framework/configs/AutoConfigurableRegistry.h"

namespace Corvath::Configs {

// Makes one object of every registered configuration class, in registration order.
class ConfigsStorage {
 public:
  explicit ConfigsStorage(const AutoConfigurableRegistry& registry) : registry_(registry) {}

  std::vector<ConfigObject> FindConfigs() const {
    std::vector<ConfigObject> objects;
    for (const auto& description : registry_.Classes()) objects.emplace_back(description->create(), description);
    return objects;
  }

 private:
  const AutoConfigurableRegistry& registry_;
};

}  // namespace Corvath::Configs
