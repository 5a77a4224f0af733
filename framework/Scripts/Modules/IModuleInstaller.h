#pragma once

#include <memory>
#include <string>

#include "engine/di/DiContainer.h"
#include "framework/Scripts/Modules/Installer.h"
#include "framework/Scripts/Modules/ModuleTypes.h"
#include "framework/Scripts/Modules/ModuleVerificationResult.h"

namespace Corvath::Core::Modules {

// A module's start step, prepared once during start-up after the container has injected it.
class IModuleInitializer {
 public:
  virtual ~IModuleInitializer() = default;
  virtual void Prepare() = 0;
  // Overridden as `container.Inject(*this);` by initializers with a `void Inject(...)` of their own.
  virtual void InjectMembers(engine::DiContainer& container) { (void)container; }
};

class IModuleVerifier {
 public:
  virtual ~IModuleVerifier() = default;
  virtual ModuleVerificationResult Verify() = 0;
  // True when the module checks itself (overrides FindModuleErrors); the debug panel's validation view lists
  // only such modules. A module that adds its own checks overrides this too.
  virtual bool DeclaresModuleErrors() const { return false; }
};

// What the application context knows of a module.
class IModuleInstaller {
 public:
  virtual ~IModuleInstaller() = default;
  // The installer that makes the module's bindings; null makes the module's installation fail.
  virtual Installer* ContextInstaller() = 0;
  // A new start step each time it is read, or null.
  virtual std::shared_ptr<IModuleInitializer> ModuleInitializer() = 0;
  virtual IModuleVerifier& Verifier() = 0;
  virtual Core::Priority Priority() const = 0;
  virtual Core::BuildType SupportedBuildType() const = 0;
  virtual Core::PlatformType SupportedPlatformType() const = 0;
  virtual std::string Name() const = 0;
};

}  // namespace Corvath::Core::Modules
