#pragma once

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Game::Gdpr {

// The consent module: the game's consent flag, the consent step's outcome and the consent window's signals.
class GdprInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Game.Gdpr"; }
  Corvath::Core::Priority Priority() const override { return Corvath::Core::Priority::Highest; }
};

}  // namespace Game::Gdpr
