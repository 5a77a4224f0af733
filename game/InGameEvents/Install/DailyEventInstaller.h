#pragma once

#include <memory>
#include <string>

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Game {

// The daily event: its signals, configuration and "DailyEventSave", the loader, tasks, timer and rewards;
// the home start and the day's end prepare the event.
class DailyEventInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Game.Mordane.DailyEvent"; }
  Corvath::Core::Priority Priority() const override { return Corvath::Core::Priority::Low; }
  std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> ModuleInitializer() override;

 private:
  void DeclareSignals() const;
  void BindServices() const;
  void BindViews() const;
};

}  // namespace Game
