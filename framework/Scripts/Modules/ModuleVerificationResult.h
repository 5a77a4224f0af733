#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Corvath::Core::Modules {

// Ordered: a higher value is more severe.
enum class MessageSeverity : std::int32_t { Log = 0, Warning = 1, Error = 2 };

struct VerificationMessage {
  MessageSeverity Severity = MessageSeverity::Log;
  std::string Message;
};

// What verifying one module found. Warnings do not spoil it; any error does.
struct ModuleVerificationResult {
  std::vector<VerificationMessage> Messages;

  bool Verified() const;
  // The most severe of the messages; Log when there are none.
  MessageSeverity HighestSeverity() const;

  static ModuleVerificationResult Valid() { return {}; }
  static ModuleVerificationResult Log(std::string text) { return Logs({std::move(text)}); }
  static ModuleVerificationResult Logs(const std::vector<std::string>& texts);
  static ModuleVerificationResult Warning(std::string text) { return Warnings({std::move(text)}); }
  static ModuleVerificationResult Warnings(const std::vector<std::string>& texts);
  static ModuleVerificationResult HasError(std::string text) { return HasErrors({std::move(text)}); }
  static ModuleVerificationResult HasErrors(const std::vector<std::string>& texts);
  static ModuleVerificationResult FromMessages(std::vector<VerificationMessage> messages) {
    return {std::move(messages)};
  }
};

}  // namespace Corvath::Core::Modules
