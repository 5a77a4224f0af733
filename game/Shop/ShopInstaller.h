#pragma once

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Game::Shop {

// The skin shop: its signals, services, record and skin assets, and the command rows that build and save
// the items and dress each level in the applied skins.
class ShopInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "VelloricGames.Shop"; }
  std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> ModuleInitializer() override;

 private:
  void DeclareSignals() const;
  void BindServices() const;
  void BindSkinSettings() const;

  static constexpr const char* kSettingsFolder = "Settings/Shop";
};

}  // namespace Game::Shop
