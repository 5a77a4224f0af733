/*
 * Merges the results a module's own checks return into one, so a single error among several
 * results makes the whole module fail verification.
 */
#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Corvath::Core::Modules {

ModuleVerificationResult ModuleInstaller::Verify() {
  std::vector<VerificationMessage> messages;
  for (ModuleVerificationResult& result : FindModuleErrors()) {
    for (VerificationMessage& message : result.Messages) messages.push_back(std::move(message));
  }
  if (messages.empty()) return ModuleVerificationResult::Valid();
  return ModuleVerificationResult::FromMessages(std::move(messages));
}

}  // namespace Corvath::Core::Modules
