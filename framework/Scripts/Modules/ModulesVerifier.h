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

  // Results by module name in insertion order; a later module of the same name replaces the result but
  // keeps the place.
  const std::vector<Entry>& ModuleVerification() const { return moduleVerification_; }
  bool AreModulesValid() const { return areModulesValid_; }

  bool Verify(const std::vector<std::shared_ptr<IModuleInstaller>>& modules);
  void PrintMessages(LogFormat format) const;

 private:
  void Store(std::string name, ModuleVerificationResult result);

  std::vector<Entry> moduleVerification_;
  bool areModulesValid_ = true;
};

}  // namespace Corvath::Core::Modules
