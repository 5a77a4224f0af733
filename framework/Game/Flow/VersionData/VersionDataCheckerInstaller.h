#pragma once

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Game::Flow {

// The version check: its signals, record, settings, the version service's client and the one-step
// sequence of CheckGameVersion.
class VersionDataCheckerInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "VersionDataChecker"; }
  Corvath::Core::Priority Priority() const override { return Corvath::Core::Priority::Highest; }
  std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> ModuleInitializer() override;
};

}  // namespace Game::Flow
