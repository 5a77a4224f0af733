#pragma once

#include <memory>
#include <string>

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Game {

// The challenges: their fifteen signals, the configuration's services, the record, the running challenge
// and the rows that carry a challenge from its start to its end.
class ChallengesInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Game.Mordane.Challenges"; }
  Corvath::Core::Priority Priority() const override { return Corvath::Core::Priority::Low; }
  std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> ModuleInitializer() override;

 private:
  void DeclareSignals() const;
  void BindServices() const;
  void BindRows() const;
  void BindMissions() const;
};

}  // namespace Game
