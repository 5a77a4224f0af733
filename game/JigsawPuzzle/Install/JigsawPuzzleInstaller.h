#pragma once

#include <memory>
#include <string>

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Game {

// The jigsaw gallery: its eighteen signals, the picture and tile builders, the chip wallet, the record and
// the settings of "Settings/Jigsaw".
class JigsawPuzzleInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Game.Mordane.JigsawPuzzle"; }
  Corvath::Core::Priority Priority() const override { return Corvath::Core::Priority::Low; }
  std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> ModuleInitializer() override;

 private:
  void DeclareSignals() const;
  void BindBuilding() const;
  void BindGallery() const;
  // The page's panel, the chips-for-ads offer and the offer's row on coming to the page.
  void BindViewsAndOffer();
  void BindSettings() const;
  void BindTutorialStep();
};

}  // namespace Game
