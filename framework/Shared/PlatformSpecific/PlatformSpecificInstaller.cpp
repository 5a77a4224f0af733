#include "framework/Shared/PlatformSpecific/PlatformSpecificInstaller.h"

#include "engine/resources/ResourceStore.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/PlatformSpecific/Platform.h"
#include "framework/Shared/PlatformSpecific/SessionShowingProvider.h"

namespace VelloricGames::PlatformSpecific {

void PlatformSpecificInstaller::InstallBindings() {
  DeclareSignal<GameRated>();
  if (!Container().HasBinding<platform::device::IUrlOpener>()) {
    Container().Bind<platform::device::IUrlOpener>().To<platform::device::RecordingUrlOpener>().AsSingle();
  }
  Container().Bind<PlatformSettings>()
      .FromMethod([](engine::DiContainer& container) {
        return std::make_shared<PlatformSettings>(
            container.Resolve<engine::ResourceStore>()->LoadSettings<PlatformSettings>(PlatformSettings::Path));
      })
      .AsSingle();
  Container().BindInterfacesAndSelfTo<AndroidPlatform, IStoreOpener, IReviewOpener>().AsSingle();
  Container().Bind<ISessionShowingProvider>().To<SessionShowingProvider>().AsSingle();
}

}  // namespace VelloricGames::PlatformSpecific

MORDANE_AUTO_INSTALLED_MODULE(VelloricGames::PlatformSpecific::PlatformSpecificInstaller, 340)
