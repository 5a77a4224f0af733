/*
 * Wires the analytics service into the container: the client, the platform that uses it, the
 * shared state and the command that starts it. InstallBindings only declares these; the start
 * itself is tied to the end of the consent flow. Separately, the module check reports whether the
 * configuration file is present.
 */
#include "framework/analytics.service/FirebaseAnalyticsInstaller.h"

#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/Gdpr/GdprSignals.h"
#include "framework/analytics.service/FirebaseAnalyticsPlatform.h"
#include "framework/analytics.service/FirebaseAnalyticsStateProvider.h"
#include "framework/analytics.service/FirebaseIoWorker.h"
#include "framework/analytics.service/InitializeFirebaseAnalyticsCommand.h"
#include "framework/analytics/AnalyticsClientBindings.h"

namespace Corvath::Analytics {
namespace {

// Has nothing to prepare; it exists so that ModuleInitializer can return an object.
class FirebaseAnalyticsInitializer final : public Core::Modules::IModuleInitializer {
 public:
  void Prepare() override {}
};

}  // namespace

std::shared_ptr<Core::Modules::IModuleInitializer> FirebaseAnalyticsInstaller::ModuleInitializer() {
  return std::make_shared<FirebaseAnalyticsInitializer>();
}

void FirebaseAnalyticsInstaller::InstallBindings() {
  // FirebaseAnalyticsPlatform takes the service client in its constructor, so the container needs
  // this binding to build it.
  BindAnalyticsServiceClient(Container());
  Container().Bind<IAnalyticsPlatform>().To<FirebaseAnalyticsPlatform>().AsSingle();
  Container().Bind<FirebaseAnalyticsStateProvider>().AsSingle();
  // Links the command to the consent signal, so installing the module does not start the service
  // ahead of the player's consent step.
  BindSignalToCommand<Game::Gdpr::ConsentFlowCompleted>().To<InitializeFirebaseAnalyticsCommand>();
}

std::vector<Core::Modules::ModuleVerificationResult> FirebaseAnalyticsInstaller::FindModuleErrors() {
  // Looks for the file through a temporary worker over the container's resource store. Either
  // outcome gives a list of one result, and a missing file is reported there, not thrown.
  if (FirebaseIoWorker(Container().Resolve<engine::ResourceStore>()).ConfigurationFileExists()) {
    return {Core::Modules::ModuleVerificationResult::Valid()};
  }
  return {Core::Modules::ModuleVerificationResult::HasError(
      "Firebase configuration file is missing. Firebase will not work properly")};
}

}  // namespace Corvath::Analytics

MORDANE_AUTO_INSTALLED_MODULE(Corvath::Analytics::FirebaseAnalyticsInstaller, 120)
