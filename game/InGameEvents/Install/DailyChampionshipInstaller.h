#pragma once

#include <memory>
#include <string>

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Game {

// The daily championship: its signals, its services (the save, the schedule, the leaderboard, the timers,
// the reward and the notifications), its settings assets and the steps its signals run.
class DailyChampionshipInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Game.Mordane.DailyChampionship"; }
  Corvath::Core::Priority Priority() const override { return Corvath::Core::Priority::Low; }
  std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> ModuleInitializer() override;

 private:
  void DeclareSignals() const;
  void BindServices() const;
  void BindSettings() const;
  void BindCommands() const;
};

}  // namespace Game
