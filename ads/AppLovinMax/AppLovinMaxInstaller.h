#pragma once

#include <memory>
#include <string>

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Corvath::Ads {

// The first service's adapter, bound as one IAdMediator.
class AppLovinMaxInstaller final : public Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "AppLovinMaxInstaller"; }
  Core::Priority Priority() const override { return Core::Priority::High; }
  // Declares the service's debugger as a debug option.
  std::shared_ptr<Core::Modules::IModuleInitializer> ModuleInitializer() override;
};

}  // namespace Corvath::Ads
