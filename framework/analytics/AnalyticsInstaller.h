#pragma once

#include <string>

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Corvath::Analytics {

// The analytics facade. The platforms come from their own modules, installed before this one.
class AnalyticsInstaller final : public Core::Modules::ModuleInstaller {
 public:
  std::string Name() const override { return "Corvath.Analytics"; }
  Core::Priority Priority() const override { return Core::Priority::High; }
  void InstallBindings() override;
};

}  // namespace Corvath::Analytics
