#pragma once

#include <memory>
#include <string>

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Corvath::DebugPanel {

// The debug panel module: the option lists and their router, the panel's controllers, the remembered tab,
// the panel factory, the tab ids and the module validation view's verifier; its start step registers the
// panel's own options.
class DebugPanelInstaller final : public Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Corvath.DebugPanel"; }
  std::shared_ptr<Core::Modules::IModuleInitializer> ModuleInitializer() override;
};

}  // namespace Corvath::DebugPanel
