#pragma once

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Corvath::Ui {

// The window framework: one UiBuilder for the application, and the UI component types that templates name.
class UiInstaller final : public Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Corvath.Ui"; }
};

}  // namespace Corvath::Ui
