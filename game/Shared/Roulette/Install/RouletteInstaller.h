#pragma once

#include <memory>
#include <string>

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Game {

// The daily roulette: its signals, configuration, "RouletteSave", the wheel, its timer and the eight gift
// kinds, the settings of "Settings/Roulette", the window, buttons and tutorial; the home start evaluates the day.
class RouletteInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Roulette"; }
  Corvath::Core::Priority Priority() const override { return Corvath::Core::Priority::Low; }
  std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> ModuleInitializer() override;

 private:
  void DeclareSignals() const;
  void BindServices() const;
  void BindGifts() const;
  void BindSettings() const;
  void BindViews();
};

}  // namespace Game
