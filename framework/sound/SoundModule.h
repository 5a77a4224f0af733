#pragma once

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Corvath::Sound {

// Sound and haptics: the vibrations, the sounds with the "Sounds" template's view, the sound settings
// asset and the SettingsChanged signal. The game binds its facade as GameSounds.
class SoundModule final : public Core::Modules::ModuleInstaller {
 public:
  static constexpr const char* kTemplate = "Sounds";

  void InstallBindings() override;
  std::string Name() const override { return "Corvath.Sound"; }
  std::shared_ptr<Core::Modules::IModuleInitializer> ModuleInitializer() override;
};

}  // namespace Corvath::Sound
