#pragma once

#include <memory>
#include <string>

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Game {

// The time attack: its nine signals, the configuration's services, "TimeAttackSave", the extra-bottle offer
// and the rows that start, finish and jump between its levels.
class TimeAttackInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Game.Mordane.TimeAttack"; }
  Corvath::Core::Priority Priority() const override { return Corvath::Core::Priority::Low; }
  std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> ModuleInitializer() override;

 private:
  void DeclareSignals() const;
  void BindServices() const;
  void BindRows() const;
};

}  // namespace Game
