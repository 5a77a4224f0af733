/*
 * Sets up the ad layer in the dependency container: first the signals, then the services as single
 * instances, and last the marker component. The facade, the capping and the watch history are
 * bound by interface, so users get them without knowing the classes. No adapter is bound here.
 */
#include "ads/Advertiser/CorvathAdsCustomInstaller.h"

#include "ads/Advertiser/AdCappingProvider.h"
#include "ads/Advertiser/AdDisabler.h"
#include "ads/Advertiser/AdMediatorProvider.h"
#include "ads/Advertiser/AdSignals.h"
#include "ads/Advertiser/AdsInfoProvider.h"
#include "ads/Advertiser/Advertiser.h"
#include "ads/Advertiser/MrecPositionAdjuster.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"

namespace Corvath::Ads {

void CorvathAdsCustomInstaller::InstallBindings() {
  // This signal and the next ask the ad layer to act and are declared without OptionalSubscriber,
  // unlike the notices after them.
  DeclareSignal<Game::Flow::InitialiseAdMediators>();
  DeclareSignal<UpdateAdMediatorProvider>();
  DeclareSignal<AdMediatorSelected>().OptionalSubscriber();
  DeclareSignal<AdClicked>().OptionalSubscriber();
  DeclareSignal<AdDisplayed>().OptionalSubscriber();
  DeclareSignal<PotentialShowAd>().OptionalSubscriber();
  DeclareSignal<RewardedAdAvailabilityChanged>().OptionalSubscriber();
  DeclareSignal<InterstitialAdAvailabilityChanged>().OptionalSubscriber();
  DeclareSignal<AdRevenueReceived>().OptionalSubscriber();
  DeclareSignal<InterstitialAdRequested>().OptionalSubscriber();
  DeclareSignal<InterstitialAdOnCooldown>().OptionalSubscriber();
  DeclareSignal<InterstitialAdWatched>().OptionalSubscriber();
  DeclareSignal<MRecRequested>().OptionalSubscriber();
  DeclareSignal<MrecStarted>().OptionalSubscriber();
  DeclareSignal<MrecEnded>().OptionalSubscriber();
  DeclareSignal<RewardedAdWatched>().OptionalSubscriber();
  DeclareSignal<BannerRequested>().OptionalSubscriber();
  DeclareSignal<BannerStarted>().OptionalSubscriber();
  DeclareSignal<BannerEnded>().OptionalSubscriber();
  DeclareSignal<AppOpenAdWatched>().OptionalSubscriber();
  DeclareSignal<AppOpenDisplayFailed>().OptionalSubscriber();
  DeclareSignal<AppOpenAdHidden>().OptionalSubscriber();
  DeclareSignal<AppOpenAdLoaded>().OptionalSubscriber();
  DeclareSignal<AppOpenAdDisplayed>().OptionalSubscriber();
  DeclareSignal<AppOpenAdClicked>().OptionalSubscriber();
  DeclareSignal<AppOpenAdLoadFailed>().OptionalSubscriber();

  engine::DiContainer& container = Container();
  // The one device clock; the notifications bind the same one when they find none.
  if (!container.HasBinding<platform::notifications::IDeviceClock>()) {
    container.Bind<platform::notifications::IDeviceClock>().To<platform::notifications::SystemDeviceClock>().AsSingle();
  }
  // One instance serves under all these types, so the switch that the facade asks is the same
  // object that is saved and initialised.
  container.BindInterfacesAndSelfTo<AdDisabler, IAdDisabler, Saves::ISaveable, engine::IInitializable>().AsSingle();
  container.Bind<IAdvertiser>().To<Advertiser>().AsSingle();
  // NonLazy creates the provider even if nobody has asked for it, so it doesn't depend on a first
  // ad request to exist before the adapters are told to start.
  container.BindInterfacesAndSelfTo<AdMediatorProvider, IAdMediatorProvider, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  container.Bind<IAdCappingProvider>().To<AdCappingProvider>().AsSingle();
  container.Bind<IAdsInfoProvider>().To<AdsInfoProvider>().AsSingle();
  // The registry is optional: without one the marker is not registered and the installation still
  // completes.
  if (auto registry = container.TryResolve<engine::ComponentRegistry>()) {
    registry->Register<MrecPositionAdjuster>("MrecPositionAdjuster");
  }
}

}  // namespace Corvath::Ads

MORDANE_AUTO_INSTALLED_MODULE(Corvath::Ads::CorvathAdsCustomInstaller, 60)
