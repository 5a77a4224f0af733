/*
 * Turns the results of the start-up module verification into the list that the debug panel shows.
 * Initialize hands the injected verifier to ConvertToVerification, which rebuilds the list and
 * copies the overall verdict. Without an injected verifier the list stays empty and the verdict
 * stays true.
 */
#include "framework/debugpanel/Validation/DebugModuleVerifier.h"

#include <algorithm>

namespace Corvath::DebugPanel {

using Core::Modules::MessageSeverity;

MessageSeverity Verification::GetSeverity() const {
  MessageSeverity highest = MessageSeverity::Log;
  if (!messages) return highest;
  // std::max follows the numeric order of the enum, so a warning and an error together give Error.
  for (const auto& message : *messages) highest = std::max(highest, message.Severity);
  return highest;
}

void DebugModuleVerifier::Initialize() {
  if (startup_) ConvertToVerification(startup_->VerifiedModules(), *startup_);
}

void DebugModuleVerifier::ConvertToVerification(const std::vector<Core::Modules::IModuleInstaller*>& modules,
                                                const Core::Modules::ModulesVerifier& verifier) {
  verifications_.clear();
  const auto& results = verifier.ModuleVerification();
  for (Core::Modules::IModuleInstaller* module : modules) {
    if (module == nullptr || !module->Verifier().DeclaresModuleErrors()) continue;
    const std::string name = module->Name();
    const auto found =
        std::find_if(results.begin(), results.end(), [&](const auto& entry) { return entry.first == name; });
    // A module that declares checks but has no entry in the results counts as valid.
    verifications_.push_back(found != results.end() ? Verification::HasErrors(name, found->second.Messages)
                                                    : Verification::Valid(name));
  }
  std::stable_partition(verifications_.begin(), verifications_.end(),
                        [](const Verification& verification) { return verification.HasMessages(); });
  areModulesValid_ = verifier.AreModulesValid();
}

}  // namespace Corvath::DebugPanel
