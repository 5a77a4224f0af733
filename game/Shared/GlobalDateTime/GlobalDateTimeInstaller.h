#pragma once

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Game {

// The network date and time: its signal, provider, record and the fetch at home start.
class GlobalDateTimeInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Mordane.GlobalDateTimeInstaller"; }
  Corvath::Core::Priority Priority() const override { return Corvath::Core::Priority::High; }
  std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> ModuleInitializer() override;
};

}  // namespace Game
