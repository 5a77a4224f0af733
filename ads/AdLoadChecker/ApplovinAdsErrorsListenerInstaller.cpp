#include "ads/AdLoadChecker/ApplovinAdsErrorsListenerInstaller.h"

#include "ads/AdLoadChecker/ApplovinErrorsListener.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"

namespace Corvath::Ads {

void ApplovinAdsErrorsListenerInstaller::InstallBindings() {
  // The warning commands that handle them come with the ad-error windows.
  DeclareSignal<CaughtListenedApplovinAdsErrorCode>().OptionalSubscriber();
  DeclareSignal<CaughtListenedApplovinAdsErrorMessage>().OptionalSubscriber();
  Container().BindInterfacesAndSelfTo<ApplovinErrorsListener, engine::IInitializable>().AsSingle().NonLazy();
}

}  // namespace Corvath::Ads

MORDANE_AUTO_INSTALLED_MODULE(Corvath::Ads::ApplovinAdsErrorsListenerInstaller, 140)
