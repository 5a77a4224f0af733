#pragma once

#include <memory>
#include <vector>

#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"

namespace Corvath::Core::Modules {

// Discovery: makes one installer of every registered module and keeps those meant for the shipped build
// (Release, Android), ordered by priority; equal priorities keep their discovery order.
class ModuleSearcher {
 public:
  explicit ModuleSearcher(std::vector<AutoInstalledModuleAttribute> registrations);

  std::vector<std::shared_ptr<IModuleInstaller>> FindActiveModules() const;
  std::vector<std::shared_ptr<IModuleInstaller>> FindActiveModulesInBuild() const { return FindActiveModules(); }

 private:
  std::vector<AutoInstalledModuleAttribute> registrations_;
};

}  // namespace Corvath::Core::Modules
