/*
 * Builds results whose messages share one severity and derives the verdict from the messages;
 * nothing is cached, so changing Messages changes the verdict at once.
 */
#include "framework/Scripts/Modules/ModuleVerificationResult.h"

#include <algorithm>

namespace Corvath::Core::Modules {
namespace {

ModuleVerificationResult WithSeverity(const std::vector<std::string>& texts, MessageSeverity severity) {
  ModuleVerificationResult result;
  result.Messages.reserve(texts.size());
  for (const std::string& text : texts) result.Messages.push_back({severity, text});
  return result;
}

}  // namespace

// Log (0) and Warning (1) lie below Error (2), so only an error fails; the enum's numeric order
// carries the rule.
bool ModuleVerificationResult::Verified() const { return HighestSeverity() < MessageSeverity::Error; }

MessageSeverity ModuleVerificationResult::HighestSeverity() const {
  // Starting at the lowest value makes an empty result Log, hence verified, which Valid relies on.
  MessageSeverity highest = MessageSeverity::Log;
  for (const VerificationMessage& message : Messages) highest = std::max(highest, message.Severity);
  return highest;
}

ModuleVerificationResult ModuleVerificationResult::Logs(const std::vector<std::string>& texts) {
  return WithSeverity(texts, MessageSeverity::Log);
}

ModuleVerificationResult ModuleVerificationResult::Warnings(const std::vector<std::string>& texts) {
  return WithSeverity(texts, MessageSeverity::Warning);
}

ModuleVerificationResult ModuleVerificationResult::HasErrors(const std::vector<std::string>& texts) {
  return WithSeverity(texts, MessageSeverity::Error);
}

}  // namespace Corvath::Core::Modules
