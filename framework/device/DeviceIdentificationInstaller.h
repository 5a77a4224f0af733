#pragma once

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Corvath::Device {

// Device identity: the resettable device id (loaded by the module's start step) and the platform bridge.
class DeviceIdentificationInstaller final : public Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Corvath.Device.Identification"; }
  Core::Priority Priority() const override { return Core::Priority::Highest; }
  std::shared_ptr<Core::Modules::IModuleInitializer> ModuleInitializer() override;
};

}  // namespace Corvath::Device
