/*
 * Binds the attribution platform, its start state and the clients into the container, and checks
 * that the settings are usable. Installing does not start the client:
 * InitializeAppsFlyerAnalyticsCommand is tied to the ConsentFlowCompleted signal and runs when
 * that fires. The settings check only reports errors and changes no binding.
 */
#include "framework/analytics.attribution/AppsFlyerAnalyticsInstaller.h"

#include "engine/core/Log.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/Gdpr/GdprSignals.h"
#include "framework/analytics.attribution/AppsFlyerAnalyticsStateProvider.h"
#include "framework/analytics.attribution/AppsFlyerPlatform.h"
#include "framework/analytics.attribution/AppsFlyerSettings.h"
#include "framework/analytics.attribution/InitializeAppsFlyerAnalyticsCommand.h"
#include "framework/analytics/AnalyticsClientBindings.h"

namespace Corvath::Analytics {
namespace {

class AppsFlyerAnalyticsInitializer final : public Core::Modules::IModuleInitializer {
 public:
  // Nothing to prepare, because the start waits for the consent signal.
  void Prepare() override {}
};

}  // namespace

std::shared_ptr<Core::Modules::IModuleInitializer> AppsFlyerAnalyticsInstaller::ModuleInitializer() {
  return std::make_shared<AppsFlyerAnalyticsInitializer>();
}

void AppsFlyerAnalyticsInstaller::InstallBindings() {
  engine::Log::Info("[AppsFlyerAnalyticsPlatform] AppsFlyerAnalyticsInstaller start.");
  BindAttributionClient(Container());
  BindAnalyticsServiceClient(Container());
  // AsSingle gives one shared instance; for the state provider below, this lets a repeated command
  // see that the client was already started.
  Container().Bind<IAnalyticsPlatform>().To<AppsFlyerPlatform>().AsSingle();
  Container().Bind<AppsFlyerAnalyticsStateProvider>().AsSingle();
  BindSignalToCommand<Game::Gdpr::ConsentFlowCompleted>().To<InitializeAppsFlyerAnalyticsCommand>();
}

std::vector<Core::Modules::ModuleVerificationResult> AppsFlyerAnalyticsInstaller::FindModuleErrors() {
  const auto settings = AppsFlyerSettings::TryLoad(*Container().Resolve<engine::ResourceStore>());
  // Missing settings must return before the key is read, as there is nothing to dereference.
  if (!settings) {
    return {Core::Modules::ModuleVerificationResult::HasError(
        "AppsFlyer settings is missing. Appsflyer will not work properly")};
  }
  // Settings that load but hold an empty key are reported with two messages, the general one and
  // the cause.
  if (settings->AppsFlyerDeveloperKey.empty()) {
    return {Core::Modules::ModuleVerificationResult::HasErrors(
        {"AppsFlyer configuration parameters is missing. Appsflyer will not work properly",
         "AppsFlyer developer key is missing"})};
  }
  return {Core::Modules::ModuleVerificationResult::Valid()};
}

}  // namespace Corvath::Analytics

MORDANE_AUTO_INSTALLED_MODULE(Corvath::Analytics::AppsFlyerAnalyticsInstaller, 110)
