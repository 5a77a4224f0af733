#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "framework/Scripts/Modules/IModuleInstaller.h"
#include "framework/debugpanel/Options/DebugOptions.h"

namespace Corvath::Ads {

// An ad adapter's start step: declares the mediation service's own debugger as an invokable debug option
// with one action. The simulated networks have no debugger, so the action only logs; registration keeps
// nothing, so it never runs.
class MediationDebuggerOptionInitializer final : public Core::Modules::IModuleInitializer {
 public:
  MediationDebuggerOptionInitializer(std::string optionName, std::string actionName, std::string logTag)
      : optionName_(std::move(optionName)), actionName_(std::move(actionName)), logTag_(std::move(logTag)) {}

  // The router when the debug panel module is installed.
  void Inject(std::vector<std::shared_ptr<DebugPanel::DebugOptionsRouter>> routers) { routers_ = std::move(routers); }
  void InjectMembers(engine::DiContainer& container) override { container.Inject(*this); }
  void Prepare() override;

 private:
  std::string optionName_;
  std::string actionName_;
  std::string logTag_;
  std::vector<std::shared_ptr<DebugPanel::DebugOptionsRouter>> routers_;
};

}  // namespace Corvath::Ads
