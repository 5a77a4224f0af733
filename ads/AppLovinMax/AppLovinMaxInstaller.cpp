/*
 * Adds the mediator to the dependency container as an IAdMediator and supplies the initializer for
 * the debugger option. The macro at the end registers the installer as an automatically installed
 * module.
 */
#include "ads/AppLovinMax/AppLovinMaxInstaller.h"

#include "ads/Advertiser/MediationDebuggerOption.h"
#include "ads/AppLovinMax/AppLovinMaxAdMediator.h"
#include "engine/core/Log.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"

namespace Corvath::Ads {

void AppLovinMaxInstaller::InstallBindings() {
  engine::Log::Info(Name());
  // Bound by interface, so users depend on IAdMediator and share one instance.
  Container().Bind<IAdMediator>().To<AppLovinMaxAdMediator>().AsSingle();
}

std::shared_ptr<Core::Modules::IModuleInitializer> AppLovinMaxInstaller::ModuleInitializer() {
  return std::make_shared<MediationDebuggerOptionInitializer>("Applovin MAX SDK Debugger", "Open AppLovin SDK Debugger",
                                                              Name());
}

}  // namespace Corvath::Ads

MORDANE_AUTO_INSTALLED_MODULE(Corvath::Ads::AppLovinMaxInstaller, 80)
