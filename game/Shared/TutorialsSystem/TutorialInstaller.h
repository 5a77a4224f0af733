#pragma once

#include <string>

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Game {

// The base of every tutorial module. All of them report the one module name below; verification keeps each
// module's result apart all the same.
class TutorialInstaller : public Corvath::Core::Modules::ModuleInstaller {
 public:
  std::string Name() const final { return "GetType"; }
};

}  // namespace Game
