#pragma once

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace VelloricGames::Input {

// The play input module: the input provider, the debug hot keys and the joystick, one shared instance each.
class InputInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "VelloricGames.Input"; }
  std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> ModuleInitializer() override;
};

}  // namespace VelloricGames::Input
