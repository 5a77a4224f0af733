/*
 * Binds the store opener, its settings and the session flag, and registers the rate-us window and
 * its don't-ask button as template types. The template callbacks connect the buttons named in a
 * template's properties to the window's methods. IRateUsProvider gets no binding here, so it has
 * to be bound before a DontAskButton is injected with it.
 */
#include "framework/Shared/PlatformSpecific/PlatformSpecificInstaller.h"

#include "engine/resources/ResourceStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/PlatformSpecific/DontAskButton.h"
#include "framework/Shared/PlatformSpecific/Platform.h"
#include "framework/Shared/PlatformSpecific/RateUsWindow.h"
#include "framework/Shared/PlatformSpecific/SessionShowingProvider.h"
#include "framework/Shared/Ui/TemplateButtons.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"

namespace VelloricGames::PlatformSpecific {
namespace {

void RegisterTemplateTypes(engine::ComponentRegistry& registry) {
  Corvath::Ui::UiTemplateTypes::RegisterWindow<RateUsWindow>(
      registry, "RateUsWindow",
      [](RateUsWindow& window, const nlohmann::json& properties, const engine::TemplateContext& context) {
        Corvath::Ui::OnTemplateButtonClick(context, properties, "rateButton", window, [](RateUsWindow& self) {
          // The request reads the opener and the bus from the window, so it goes before the close.
          self.RequestReview();
          self.Close();
        });
        Corvath::Ui::OnTemplateButtonClick(context, properties, "closeButton", window,
                                           [](RateUsWindow& self) { self.Close(); });
      });
  Corvath::Ui::UiTemplateTypes::RegisterInjected<DontAskButton>(
      registry, "DontAskButton",
      [](DontAskButton& button, const nlohmann::json& properties, const engine::TemplateContext& context) {
        // The button keeps only a weak reference to this window and does not hold it alive.
        button.SetRateUsWindow(&context.RequireComponent<RateUsWindow>(properties.value("rateUsWindow", "")));
      });
}

}  // namespace

void PlatformSpecificInstaller::InstallBindings() {
  DeclareSignal<GameRated>();
  // An opener that is already bound wins, so another one has to be bound before this installer
  // runs; otherwise addresses are only recorded.
  if (!Container().HasBinding<platform::device::IUrlOpener>()) {
    Container().Bind<platform::device::IUrlOpener>().To<platform::device::RecordingUrlOpener>().AsSingle();
  }
  // One settings object is shared by all who resolve it, and the factory needs a ResourceStore in
  // the container.
  Container().Bind<PlatformSettings>()
      .FromMethod([](engine::DiContainer& container) {
        return std::make_shared<PlatformSettings>(
            container.Resolve<engine::ResourceStore>()->LoadSettings<PlatformSettings>(PlatformSettings::Path));
      })
      .AsSingle();
  // The class and both opener interfaces lead to the same single AndroidPlatform.
  Container().BindInterfacesAndSelfTo<AndroidPlatform, IStoreOpener, IReviewOpener>().AsSingle();
  Container().Bind<ISessionShowingProvider>().To<SessionShowingProvider>().AsSingle();
  // Without a component registry the template types are skipped and the bindings above still
  // stand.
  if (auto registry = Container().TryResolve<engine::ComponentRegistry>()) RegisterTemplateTypes(*registry);
}

}  // namespace VelloricGames::PlatformSpecific

MORDANE_AUTO_INSTALLED_MODULE(VelloricGames::PlatformSpecific::PlatformSpecificInstaller, 340)
