#pragma once

#include <memory>
#include <vector>

#include "framework/Scripts/Modules/IModuleInstaller.h"

namespace Corvath::Core {

// The modules' start steps, in module order (modules without one skipped); each read once, when the holder
// is built.
class ContextInstallersHolder {
 public:
  explicit ContextInstallersHolder(const std::vector<std::shared_ptr<Modules::IModuleInstaller>>& modules);

  // A copy.
  std::vector<std::shared_ptr<Modules::IModuleInitializer>> ModuleInitializers() const { return initializers_; }

 private:
  std::vector<std::shared_ptr<Modules::IModuleInitializer>> initializers_;
};

}  // namespace Corvath::Core
