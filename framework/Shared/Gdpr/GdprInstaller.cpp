/*
 * Wires the consent module into the container: signals, ad networks, the saver and provider of the
 * consent flag, the commands run by each signal, and the template components. A request to show
 * the window runs ShowGdprWindowCommand; accepting there fires ConsentFlowCompleted, which runs
 * ApplyConsentCommand and so reaches the provider and the saver.
 */
#include "framework/Shared/Gdpr/GdprInstaller.h"

#include "engine/resources/ResourceStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/Gdpr/ApplyConsentCommand.h"
#include "framework/Shared/Gdpr/GdprSignals.h"
#include "framework/Shared/Gdpr/GdprWindow.h"
#include "framework/Shared/Gdpr/LinkButton.h"
#include "framework/Shared/Gdpr/ShowGDRPWindowButton.h"
#include "framework/Shared/Gdpr/ShowGdprWindowCommand.h"
#include "framework/Shared/Gdpr/UserConsentProvider.h"
#include "framework/Shared/Gdpr/UserConsentSaver.h"
#include "framework/Shared/Ui/TemplateButtons.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "platform/ads/SimulatedSecondaryAdNetwork.h"
#include "platform/ads/SimulatedPrimaryAdNetwork.h"

namespace Game::Gdpr {

namespace {

void RegisterTemplateTypes(engine::ComponentRegistry& registry) {
  Corvath::Ui::UiTemplateTypes::RegisterWindow<GdprWindow>(
      registry, "GdprWindow", [](GdprWindow& window, const nlohmann::json& properties, const engine::TemplateContext& context) {
        // The template names its accept button through the "acceptButton" property, and a click on
        // it is routed to Accept on this window.
        Corvath::Ui::OnTemplateButtonClick(context, properties, "acceptButton", window,
                                           [](GdprWindow& self) { self.Accept(); });
      });
  Corvath::Ui::UiTemplateTypes::RegisterInjected<LinkButton>(
      registry, "LinkButton",
      [](LinkButton& button, const nlohmann::json& properties, const engine::TemplateContext&) {
        // A template without a "url" property leaves the button with an empty address.
        button.url = properties.value("url", "");
      });
  Corvath::Ui::UiTemplateTypes::RegisterInjected<ShowGDRPWindowButton>(registry, "ShowGDRPWindowButton");
}

// Consent is the first user of the ad networks, so the desktop stand-ins are bound here unless the ad
// layer has bound them already.
void BindAdNetworks(engine::DiContainer& container) {
  // An existing binding wins, so an ad layer must bind before this module installs to replace the
  // simulated network. The tests hand in their own primary network this way.
  if (!container.HasBinding<platform::ads::IPrimaryAdNetwork>()) {
    container.Bind<platform::ads::IPrimaryAdNetwork>()
        .FromMethod([](engine::DiContainer& c) {
          return std::make_shared<platform::ads::SimulatedPrimaryAdNetwork>(
              platform::ads::PrimaryAdNetworkSettings::Load(*c.Resolve<engine::ResourceStore>()));
        })
        .AsSingle();
  }
  if (!container.HasBinding<platform::ads::ISecondaryAdNetwork>()) {
    container.Bind<platform::ads::ISecondaryAdNetwork>()
        .FromMethod([](engine::DiContainer& c) {
          // The resource store is optional for this network: without one it runs on default
          // settings, whereas the first network's factory resolves the store outright.
          const auto resources = c.TryResolve<engine::ResourceStore>();
          return std::make_shared<platform::ads::SimulatedSecondaryAdNetwork>(
              resources ? platform::ads::SecondaryAdNetworkSettings::Load(*resources)
                        : platform::ads::SecondaryAdNetworkSettings{});
        })
        .AsSingle();
  }
}

}  // namespace

void GdprInstaller::InstallBindings() {
  DeclareSignal<InGameConsentFlowStarting>();
  DeclareSignal<NativeConsentFlowStarting>().OptionalSubscriber();  // its sequence has no commands
  DeclareSignal<ConsentFlowCompleted>();
  DeclareSignal<ShowGDRPWindow>();

  // UserConsentSaver and UserConsentProvider both take the first ad network in their constructors,
  // so its binding has to exist by the time they are built.
  BindAdNetworks(Container());
  Container().BindInterfacesAndSelfTo<UserConsentSaver, IUserConsentSaver>().AsSingle().NonLazy();
  Container().BindInterfacesAndSelfTo<UserConsentProvider, IUserConsentProvider>().AsSingle().NonLazy();

  // Both the in-game consent flow and the plain request signal open the same window, through the
  // same command.
  BindSignalToCommand<InGameConsentFlowStarting>().To<ShowGdprWindowCommand>();
  BindSignalToCommand<ShowGDRPWindow>().To<ShowGdprWindowCommand>();
  BindSignalToCommand<ConsentFlowCompleted>().To<ApplyConsentCommand>();
  // Template types are registered just when a component registry is bound; without one the signals
  // and services still install.
  if (auto registry = Container().TryResolve<engine::ComponentRegistry>()) RegisterTemplateTypes(*registry);
}

}  // namespace Game::Gdpr

MORDANE_AUTO_INSTALLED_MODULE(Game::Gdpr::GdprInstaller, 30)
