#pragma once

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace VelloricGames::Reporting {

// Support reports: the bug and feedback reporters over the realtime database, and the log and save
// providers that feed the bug report. Each is one shared instance for the process.
class ReportingInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "VelloricGames.Reporting"; }
  std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> ModuleInitializer() override;
};

}  // namespace VelloricGames::Reporting
