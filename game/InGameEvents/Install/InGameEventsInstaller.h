#pragma once

#include <memory>
#include <string>

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Game {

// The live events' shared layer: the list of event records ("InGameEventsSave") and the reward appliers
// with their windows.
class InGameEventsInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Game.Mordane.InGameEvents"; }
  Corvath::Core::Priority Priority() const override { return Corvath::Core::Priority::Low; }
  std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> ModuleInitializer() override;
};

}  // namespace Game
