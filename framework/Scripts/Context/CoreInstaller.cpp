/*
 * Declares the start signal and registers the module for automatic installation with the number
 * 20.
 */
#include "framework/Scripts/Context/CoreInstaller.h"

#include "framework/Scripts/Context/StartApp.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"

namespace Corvath::Core {

void CoreInstaller::InstallBindings() { DeclareSignal<StartApp>(); }

}  // namespace Corvath::Core

MORDANE_AUTO_INSTALLED_MODULE(Corvath::Core::CoreInstaller, 20)
