#pragma once

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Corvath::Core {

// The framework's core module: the start signal.
class CoreInstaller final : public Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Corvath.Core"; }
  Core::Priority Priority() const override { return Core::Priority::Highest; }
};

}  // namespace Corvath::Core
