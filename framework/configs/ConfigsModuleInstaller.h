#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Corvath::Configs {

// The configuration module: the local and remote fetchers, the cache, the filling machinery and every
// declared configuration object, bound into the application container.
class ConfigsModuleInstaller final : public Core::Modules::ModuleInstaller {
 public:
  std::string Name() const override { return "Corvath.Configs"; }
  Core::Priority Priority() const override { return Core::Priority::High; }
  std::shared_ptr<Core::Modules::IModuleInitializer> ModuleInitializer() override;
  void InstallBindings() override;
  bool DeclaresModuleErrors() const override { return true; }

 protected:
  // An error when the cache settings asset cannot be loaded.
  std::vector<Core::Modules::ModuleVerificationResult> FindModuleErrors() override;
};

}  // namespace Corvath::Configs
