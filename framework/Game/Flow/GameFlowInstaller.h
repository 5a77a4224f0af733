#pragma once

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Game::Flow {

// The flow module: the start-up signals and services, the splash, the scene controller, and the start-up
// sequence bound to StartApp.
class GameFlowInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Game.Flow"; }
  std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> ModuleInitializer() override;

 private:
  void DeclareSignals() const;
  void BindServices() const;
  void BindStartApp() const;
};

}  // namespace Game::Flow
