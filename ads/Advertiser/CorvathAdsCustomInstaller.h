#pragma once

#include <string>

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Corvath::Ads {

// The ad layer's module: its signals, the facade and its services.
class CorvathAdsCustomInstaller final : public Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "CorvathAdsCustomInstaller"; }
  Core::Priority Priority() const override { return Core::Priority::High; }
};

}  // namespace Corvath::Ads
