#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/IInitializable.h"
#include "framework/Scripts/Modules/IModuleInstaller.h"
#include "framework/Scripts/Modules/ModulesVerifier.h"

namespace Corvath::DebugPanel {

// What the start-up verification found for one module.
struct Verification {
  std::string module;
  // Absent for a valid module.
  std::optional<std::vector<Core::Modules::VerificationMessage>> messages;

  static Verification Valid(std::string module) { return {std::move(module), std::nullopt}; }
  static Verification HasErrors(std::string module, std::vector<Core::Modules::VerificationMessage> errors) {
    return {std::move(module), std::move(errors)};
  }
  bool HasMessages() const { return messages && !messages->empty(); }
  // The highest severity among the messages; Log without any.
  Core::Modules::MessageSeverity GetSeverity() const;
};

class IDebugModuleVerifier {
 public:
  virtual ~IDebugModuleVerifier() = default;
  virtual bool AreModulesValid() const = 0;
  virtual const std::vector<Verification>& Verifications() const = 0;
};

// One verification per module that checks itself, filled at start from the start-up verification; modules
// with messages first.
class DebugModuleVerifier final : public IDebugModuleVerifier, public engine::IInitializable {
 public:
  // The start-up verification; absent outside a running application (the verifier then stays empty).
  void Inject(std::vector<std::shared_ptr<Core::Modules::ModulesVerifier>> startup) {
    startup_ = startup.empty() ? nullptr : std::move(startup.front());
  }
  void Initialize() override;

  bool AreModulesValid() const override { return areModulesValid_; }
  const std::vector<Verification>& Verifications() const override { return verifications_; }

  // Fills the list from the verifier's results for the modules that declare their own checks, in module
  // order, then moves those with messages to the front (keeping the order within each group).
  void ConvertToVerification(const std::vector<Core::Modules::IModuleInstaller*>& modules,
                             const Core::Modules::ModulesVerifier& verifier);

 private:
  std::shared_ptr<Core::Modules::ModulesVerifier> startup_;
  bool areModulesValid_ = true;
  std::vector<Verification> verifications_;
};

}  // namespace Corvath::DebugPanel
