#pragma once

#include <algorithm>
#include <vector>

#include "framework/configs/ConfigClass.h"

namespace Corvath::Configs {

class IConfigurableProvider {
 public:
  virtual ~IConfigurableProvider() = default;
  // A snapshot: callers may go on reading it while objects are added.
  virtual std::vector<ConfigObject> Configurables() const = 0;
  virtual void AddObjectToConfigure(ConfigObject object) = 0;
};

// The configuration objects in the order added; a second object of a class already listed is ignored.
class ConfigurableProvider final : public IConfigurableProvider {
 public:
  std::vector<ConfigObject> Configurables() const override { return configurables_; }
  void AddObjectToConfigure(ConfigObject object) override {
    const bool known = std::any_of(configurables_.begin(), configurables_.end(),
                                   [&](const ConfigObject& listed) { return listed.Type() == object.Type(); });
    if (!known) configurables_.push_back(std::move(object));
  }

 private:
  std::vector<ConfigObject> configurables_;
};

}  // namespace Corvath::Configs
