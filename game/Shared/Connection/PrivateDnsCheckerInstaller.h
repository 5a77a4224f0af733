#pragma once

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Game {

// The private-DNS check of the connection chain, with the platform's private-DNS plugin.
class PrivateDnsCheckerInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Mordane.PrivateDnsCheckerInstaller"; }
  std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> ModuleInitializer() override;
};

}  // namespace Game
