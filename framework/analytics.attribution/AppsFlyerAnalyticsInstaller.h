#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Corvath::Analytics {

// The attribution platform, for mobile platforms: the platform behind the facade, its state, and the
// client's start once the consent step is over.
class AppsFlyerAnalyticsInstaller final : public Core::Modules::ModuleInstaller {
 public:
  std::string Name() const override { return "Corvath.Analytics.AppsFlyer"; }
  Core::Priority Priority() const override { return Core::Priority::High; }
  Core::PlatformType SupportedPlatformType() const override { return Core::PlatformType::Mobile; }
  std::shared_ptr<Core::Modules::IModuleInitializer> ModuleInitializer() override;
  void InstallBindings() override;
  bool DeclaresModuleErrors() const override { return true; }

 protected:
  // Errors when the settings asset or its developer key is missing.
  std::vector<Core::Modules::ModuleVerificationResult> FindModuleErrors() override;
};

}  // namespace Corvath::Analytics
