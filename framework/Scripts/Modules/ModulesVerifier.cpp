/*
 * Collects each module's verification result and turns the collection into one report. Verify
 * fills two parallel lists, modules and their results, and sets the overall flag; PrintMessages
 * only reads them, so it belongs after Verify.
 */
#include "framework/Scripts/Modules/ModulesVerifier.h"

#include <algorithm>

namespace Corvath::Core::Modules {

bool ModulesVerifier::Verify(const std::vector<std::shared_ptr<IModuleInstaller>>& modules) {
  // The flag covers this call alone, while entries from earlier calls stay in the report.
  areModulesValid_ = true;
  for (const auto& module : modules) {
    ModuleVerificationResult result = module->Verifier().Verify();
    // Must be read before the result is moved from below.
    if (!result.Verified()) areModulesValid_ = false;
    Store(*module, std::move(result));
  }
  return areModulesValid_;
}

void ModulesVerifier::Store(IModuleInstaller& module, ModuleVerificationResult result) {
  // Matched by address, as names may repeat; the index found serves both lists, which grow
  // together.
  const auto it = std::find(verifiedModules_.begin(), verifiedModules_.end(), &module);
  if (it != verifiedModules_.end()) {
    moduleVerification_[static_cast<std::size_t>(it - verifiedModules_.begin())].second = std::move(result);
  } else {
    verifiedModules_.push_back(&module);
    moduleVerification_.emplace_back(module.Name(), std::move(result));
  }
}

void ModulesVerifier::PrintMessages(LogFormat format) const {
  std::size_t total = 0;
  for (const auto& [name, result] : moduleVerification_) total += result.Messages.size();

  if (!areModulesValid_) {
    FormatExtensions::GetLogMethod(
        format, MessageSeverity::Error)("Some modules weren't set up correctly. See next messages to find errors:");
  } else {
    FormatExtensions::GetLogMethod(format, MessageSeverity::Log)(
        std::string("Modules are valid. ") + (total > 0 ? "See next logs for additional information" : ""));
  }

  for (const auto& [name, result] : moduleVerification_) {
    if (result.Messages.empty()) continue;
    // The heading takes the worst severity below it, so one error among logs prints the name as an
    // error.
    FormatExtensions::GetLogMethod(format, result.HighestSeverity())(name + ":");
    for (const VerificationMessage& message : result.Messages) {
      FormatExtensions::GetLogMethod(format, message.Severity)("\t" + message.Message);
    }
  }
}

}  // namespace Corvath::Core::Modules
