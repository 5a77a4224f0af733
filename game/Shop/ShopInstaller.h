#pragma once

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Game::Shop {

// The skin shop: its signals, services and record, and the command rows that build and save the items.
class ShopInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "VelloricGames.Shop"; }
  std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> ModuleInitializer() override;

 private:
  void DeclareSignals() const;
  void BindServices() const;
};

}  // namespace Game::Shop
