#pragma once

#include <memory>
#include <string>

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Game {

// The roulette's views over the "Roulette" module: the window (opened by `OpenRouletteWindow`) and its state
// for the hint tutorials, the registered open button, the in-level button's placement, the tutorial (run by
// `RouletteUnlocked`) and their templates.
class RouletteViewsInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Roulette.Views"; }
  Corvath::Core::Priority Priority() const override { return Corvath::Core::Priority::Low; }
  std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> ModuleInitializer() override;
};

}  // namespace Game
