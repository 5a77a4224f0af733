#pragma once

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Corvath::Utils {

// The utilities module: the routine runner and the application events tracker, each a component on an
// object of its own, made when first asked for and kept for the process; and the template types of the
// utilities' and general tools' components.
class UtilsInstaller final : public Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Corvath.Utils"; }
};

}  // namespace Corvath::Utils
