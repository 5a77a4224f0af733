#pragma once

#include <string>

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Game::Shapes {

// The shapes mode's module: its signals (several of which the shell and the sort mode fire or handle as
// well), its designer settings and its services, each one shared instance for the whole process.
class BlockShapesInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Game.Mordane.Shapes"; }
  Corvath::Core::Priority Priority() const override { return Corvath::Core::Priority::Low; }

 private:
  void DeclareSignals() const;
  void BindSequences();
  void BindSettings() const;
  void BindServices() const;
  void BindSkins();
};

}  // namespace Game::Shapes
