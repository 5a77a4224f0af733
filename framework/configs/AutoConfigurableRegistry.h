#pragma once

#include <memory>
#include <vector>

#include "framework/configs/ConfigClass.h"

namespace Corvath::Configs {

// The configuration classes of the program (what the auto-configurable mark makes known), in registration
// order. Each layer that owns configuration classes registers them explicitly, from the code that installs
// its modules, so nothing depends on static initialisers that a static link may drop:
//   registry.Register<WalletConfig>();
//   registry.Register<MordaneConfigs, IMordaneConfigs>();   // also bound as its interfaces
// A class registered twice is listed once.
class AutoConfigurableRegistry {
 public:
  template <DescribedConfig T, class... Interfaces>
  AutoConfigurableRegistry& Register() {
    for (const auto& known : classes_) {
      if (known->type == engine::TypeId::Of<T>()) return *this;
    }
    classes_.push_back(DescribeConfigClass<T, Interfaces...>());
    return *this;
  }

  const std::vector<std::shared_ptr<const ConfigClassDescription>>& Classes() const { return classes_; }

 private:
  std::vector<std::shared_ptr<const ConfigClassDescription>> classes_;
};

}  // namespace Corvath::Configs
