#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Flow/BindSignalToCommand.h"
#include "framework/Scripts/Modules/IModuleInstaller.h"

namespace Corvath::Core::Modules {

// Base of every module's installer. A module overrides InstallBindings and Name, usually Priority and
// ModuleInitializer, and marks its class with MORDANE_AUTO_INSTALLED_MODULE (AutoInstalledModuleAttribute.h)
// so that the application context finds it.
class ModuleInstaller : public Installer, public IModuleInstaller, public IModuleVerifier {
 public:
  Installer* ContextInstaller() override { return this; }
  IModuleVerifier& Verifier() override { return *this; }
  // Every message of FindModuleErrors, in order; Valid when there are none.
  ModuleVerificationResult Verify() override;
  std::shared_ptr<IModuleInitializer> ModuleInitializer() override { return nullptr; }
  Core::BuildType SupportedBuildType() const override { return Core::BuildType::Any; }
  Core::PlatformType SupportedPlatformType() const override { return Core::PlatformType::Any; }
  Core::Priority Priority() const override { return Core::Priority::Simple; }

 protected:
  virtual std::vector<ModuleVerificationResult> FindModuleErrors() { return {ModuleVerificationResult::Valid()}; }

  // Helpers for InstallBindings.
  engine::SignalBus& Signals() const { return *Container().Resolve<engine::SignalBus>(); }
  template <class TSignal>
  engine::SignalDeclaration DeclareSignal() const {
    return Signals().DeclareSignal<TSignal>();
  }
  template <class TSignal>
  Commands::BindSignalCommandToBinder<TSignal> BindSignalToCommand() const {
    return Commands::BindSignalToCommand<TSignal>(Container());
  }
};

}  // namespace Corvath::Core::Modules
