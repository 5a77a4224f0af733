#pragma once

#include <string>
#include <vector>

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Corvath::Saves {

// The saves module: binds the save system over the run's engine, resources and data folder.
class SavesInstaller final : public Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Corvath.Saves"; }
  bool DeclaresModuleErrors() const override { return true; }

 protected:
  // The packaged "Settings/SerializationVersion": missing, current below minimum, or not positive.
  std::vector<Core::Modules::ModuleVerificationResult> FindModuleErrors() override;
};

}  // namespace Corvath::Saves
