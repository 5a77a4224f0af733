#pragma once

#include <string>

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Corvath::Ads {

// The watchdog on the first service's failed loads.
class ApplovinAdsErrorsListenerInstaller final : public Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Mordane.AdLoadCheckerInstaller"; }
};

}  // namespace Corvath::Ads
