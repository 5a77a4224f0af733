#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/TypeName.h"
#include "framework/Scripts/Modules/IModuleInstaller.h"

namespace Corvath::Core::Modules {

// The mark that makes an installer class a module of the program. Nothing lists the modules by hand: the
// build scans the sources of each executable (and of every library it links) for
// MORDANE_AUTO_INSTALLED_MODULE declarations and generates the registry that ProgramModules returns
// (cmake/ModuleRegistry.cmake). The generated registry names every declaration's function, so the linker
// keeps each module's object file even from a static library.
//
// `DiscoveryOrder` fixes the order of modules of equal priority: it is the module's place in the program's
// installation order, a whole number unique in the program (the build refuses duplicates). Priorities are
// sorted stably afterwards, so only the relative order inside one priority matters.
struct AutoInstalledModuleAttribute {
  int DiscoveryOrder = 0;
  std::string TypeName;
  std::unique_ptr<IModuleInstaller> (*Create)() = nullptr;

  template <class T>
  static AutoInstalledModuleAttribute Of(int discoveryOrder) {
    static_assert(std::is_base_of_v<IModuleInstaller, T>, "a module's installer implements IModuleInstaller");
    static_assert(std::is_default_constructible_v<T>, "a module's installer has a constructor without arguments");
    return {discoveryOrder, engine::TypeName<T>(),
            []() -> std::unique_ptr<IModuleInstaller> { return std::make_unique<T>(); }};
  }
};

// Every module of this executable, in the generated registry's order. Defined by the registry the build
// generates for the executable's target; a target without one does not link if it calls this.
std::vector<AutoInstalledModuleAttribute> ProgramModules();

}  // namespace Corvath::Core::Modules

// At namespace scope in the module's .cpp, after the class is defined:
//   MORDANE_AUTO_INSTALLED_MODULE(Corvath::Core::CoreInstaller, 20)
#define MORDANE_AUTO_INSTALLED_MODULE(InstallerClass, Order)                                    \
  ::Corvath::Core::Modules::AutoInstalledModuleAttribute MordaneAutoInstalledModule_##Order();  \
  ::Corvath::Core::Modules::AutoInstalledModuleAttribute MordaneAutoInstalledModule_##Order() { \
    return ::Corvath::Core::Modules::AutoInstalledModuleAttribute::Of<InstallerClass>(Order);   \
  }
