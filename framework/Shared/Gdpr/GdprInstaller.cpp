#include "framework/Shared/Gdpr/GdprInstaller.h"

#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/Gdpr/ApplyConsentCommand.h"
#include "framework/Shared/Gdpr/GdprSignals.h"
#include "framework/Shared/Gdpr/ShowGdprWindowCommand.h"
#include "framework/Shared/Gdpr/UserConsentProvider.h"
#include "framework/Shared/Gdpr/UserConsentSaver.h"
#include "platform/ads/ISecondaryAdNetwork.h"
#include "platform/ads/SimulatedPrimaryAdNetwork.h"

namespace Game::Gdpr {

namespace {

// Stands in until the window framework binds the real opener.
class UnavailableGdprWindowOpener final : public IGdprWindowOpener {
 public:
  void OpenGdprWindow() override { engine::Log::Warning("[Custom GDPR] GdprWindow cannot open: no window framework"); }
};

// Consent is the first user of the ad networks, so the desktop stand-ins are bound here unless the ad
// layer has bound them already.
void BindAdNetworks(engine::DiContainer& container) {
  if (!container.HasBinding<platform::ads::IPrimaryAdNetwork>()) {
    container.Bind<platform::ads::IPrimaryAdNetwork>()
        .FromMethod([](engine::DiContainer& c) {
          return std::make_shared<platform::ads::SimulatedPrimaryAdNetwork>(
              platform::ads::PrimaryAdNetworkSettings::Load(*c.Resolve<engine::ResourceStore>()));
        })
        .AsSingle();
  }
  if (!container.HasBinding<platform::ads::ISecondaryAdNetwork>()) {
    container.Bind<platform::ads::ISecondaryAdNetwork>().To<platform::ads::SimulatedSecondaryAdNetwork>().AsSingle();
  }
}

}  // namespace

void GdprInstaller::InstallBindings() {
  DeclareSignal<InGameConsentFlowStarting>();
  DeclareSignal<NativeConsentFlowStarting>().OptionalSubscriber();  // its sequence has no commands
  DeclareSignal<ConsentFlowCompleted>();
  DeclareSignal<ShowGDRPWindow>();

  BindAdNetworks(Container());
  if (!Container().HasBinding<IGdprWindowOpener>()) {
    Container().Bind<IGdprWindowOpener>().To<UnavailableGdprWindowOpener>().AsSingle();
  }
  Container().BindInterfacesAndSelfTo<UserConsentSaver, IUserConsentSaver>().AsSingle().NonLazy();
  Container().BindInterfacesAndSelfTo<UserConsentProvider, IUserConsentProvider>().AsSingle().NonLazy();

  BindSignalToCommand<InGameConsentFlowStarting>().To<ShowGdprWindowCommand>();
  BindSignalToCommand<ShowGDRPWindow>().To<ShowGdprWindowCommand>();
  BindSignalToCommand<ConsentFlowCompleted>().To<ApplyConsentCommand>();
}

}  // namespace Game::Gdpr

MORDANE_AUTO_INSTALLED_MODULE(Game::Gdpr::GdprInstaller, 30)
