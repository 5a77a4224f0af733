#pragma once

#include "framework/Scripts/Modules/IModuleInstaller.h"

namespace Game {

// The start step of a module that has nothing to prepare.
class EmptyModuleInitializer final : public Corvath::Core::Modules::IModuleInitializer {
 public:
  void Prepare() override {}
};

}  // namespace Game
