#pragma once

#include <string>

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Corvath::Analytics {

// The debug-log platform, for development builds only: a release build has no such platform.
class DebugLogAnalyticsInstaller final : public Core::Modules::ModuleInstaller {
 public:
  std::string Name() const override { return "Corvath.Analytics.DebugLog"; }
  Core::BuildType SupportedBuildType() const override { return Core::BuildType::Debug; }
  void InstallBindings() override;
};

}  // namespace Corvath::Analytics
