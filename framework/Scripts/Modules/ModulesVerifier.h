#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/Scripts/Modules/FormatExtensions.h"
#include "framework/Scripts/Modules/IModuleInstaller.h"

namespace Corvath::Core::Modules {

// Verifies the modules and prints one report. Verification never stops start-up.
class ModulesVerifier {
 public:
  using Entry = std::pair<std::string, ModuleVerificationResult>;

  // Results in module order, named by module. Each module keeps its own result, even when modules share a
  // name (all tutorial modules do); verifying the same module again replaces its result in place.
  const std::vector<Entry>& ModuleVerification() const { return moduleVerification_; }
  bool AreModulesValid() const { return areModulesValid_; }
  // The modules verified, in the order of ModuleVerification.
  const std::vector<IModuleInstaller*>& VerifiedModules() const { return verifiedModules_; }

  bool Verify(const std::vector<std::shared_ptr<IModuleInstaller>>& modules);
  void PrintMessages(LogFormat format) const;

 private:
  void Store(IModuleInstaller& module, ModuleVerificationResult result);

  std::vector<Entry> moduleVerification_;
  // The module of each entry, in the same order.
  std::vector<IModuleInstaller*> verifiedModules_;
  bool areModulesValid_ = true;
};

}  // namespace Corvath::Core::Modules
