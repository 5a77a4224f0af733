#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Corvath::Analytics {

// The analytics-service platform, for mobile platforms: the platform behind the facade, its state, and its
// start once the consent step is over.
class FirebaseAnalyticsInstaller final : public Core::Modules::ModuleInstaller {
 public:
  std::string Name() const override { return "Corvath.Analytics.Firebase"; }
  Core::Priority Priority() const override { return Core::Priority::High; }
  Core::PlatformType SupportedPlatformType() const override { return Core::PlatformType::Mobile; }
  std::shared_ptr<Core::Modules::IModuleInitializer> ModuleInitializer() override;
  void InstallBindings() override;
  bool DeclaresModuleErrors() const override { return true; }

 protected:
  // An error when the client's configuration text is not in the resource store.
  std::vector<Core::Modules::ModuleVerificationResult> FindModuleErrors() override;
};

}  // namespace Corvath::Analytics
