#pragma once

#include <memory>
#include <vector>

#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Scripts/Modules/BuildConfiguration.h"

namespace Corvath::Core::Modules {

// Discovery: makes one installer of every registered module and keeps those meant for this build (the
// running build type, Debug in the development configuration and Release otherwise, on Android), ordered by
// priority; equal priorities keep their discovery order.
class ModuleSearcher {
 public:
  explicit ModuleSearcher(std::vector<AutoInstalledModuleAttribute> registrations,
                          BuildType build = RunningBuildType());

  std::vector<std::shared_ptr<IModuleInstaller>> FindActiveModules() const;
  std::vector<std::shared_ptr<IModuleInstaller>> FindActiveModulesInBuild() const { return FindActiveModules(); }

 private:
  std::vector<AutoInstalledModuleAttribute> registrations_;
  BuildType build_;
};

}  // namespace Corvath::Core::Modules
