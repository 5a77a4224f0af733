/*
 * Binds the LevelPlay adapter and its home scene component as single instances, declares the
 * adapter's failure signal, and supplies the initialiser for a debugger option labelled for this
 * service. The macro on the last line registers the installer as a module.
 */
#include "ads/LevelPlay/LevelPlayInstaller.h"

#include "ads/Advertiser/MediationDebuggerOption.h"
#include "ads/LevelPlay/LevelPlayAdMediator.h"
#include "ads/LevelPlay/LevelPlayCustom.h"
#include "engine/core/Log.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"

namespace Corvath::Ads {

void LevelPlayInstaller::InstallBindings() {
  engine::Log::Info(Name());
  // Optional, so firing the failure is valid with no subscriber.
  DeclareSignal<LevelPlayInitializationFailed>().OptionalSubscriber();
  Container().Bind<IAdMediator>().To<LevelPlayAdMediator>().AsSingle();
  Container().Bind<Game::Flow::IHomeSceneComponents>().To<LevelPlayHomeSceneComponents>().AsSingle();
}

std::shared_ptr<Core::Modules::IModuleInitializer> LevelPlayInstaller::ModuleInitializer() {
  return std::make_shared<MediationDebuggerOptionInitializer>("LevelPlay SDK Debugger", "Open LevelPlay SDK Debugger",
                                                              Name());
}

}  // namespace Corvath::Ads

MORDANE_AUTO_INSTALLED_MODULE(Corvath::Ads::LevelPlayInstaller, 70)
