/*
 * Brings up the attribution client in one coroutine run. Execute returns early when the shared
 * state is already initialized, and otherwise awaits Start and logs whatever it throws. Start
 * reads the settings, hands the client its receiver, device id and consent, starts it, waits
 * briefly and then marks the state. A run that ends earlier leaves the state unmarked, so a later
 * Execute tries again.
 */
#include "framework/analytics.attribution/InitializeAppsFlyerAnalyticsCommand.h"

#include <optional>

#include "engine/async/Awaiters.h"
#include "engine/core/Failures.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "framework/analytics.attribution/AppsFlyerSettings.h"
#include "framework/analytics.attribution/AppsFlyerTrackerCallbacks.h"

namespace Corvath::Analytics {
namespace {

const engine::Logger kAttributionLog{"AppsFlyerAnalyticsPlatform"};

// Rethrows the stored exception to read its message. The pointer must not be null; Execute calls
// this only after checking it.
std::string AttributionFailureText(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

platform::analytics::AttributionConsent InitializeAppsFlyerAnalyticsCommand::ConsentOf(
    const Game::Gdpr::IUserConsentProvider& consent) {
  if (!consent.IsInGdprRegion()) {
    kAttributionLog.Info("User is not in GDPR region.");
    return platform::analytics::AttributionConsent::ForNonGdprUser();
  }
  kAttributionLog.Info("User is in GDPR region.");
  // One answer fills both arguments, so the two consents cannot differ. Outside the region it is
  // not asked for at all.
  const bool answer = consent.HasNativeConsentSet();
  return platform::analytics::AttributionConsent::ForGdprUser(answer, answer);
}

std::shared_ptr<platform::analytics::IAttributionReceiver> InitializeAppsFlyerAnalyticsCommand::NewReceiver() const {
  // The shared client pointer becomes a weak one here, so the receiver does not keep the client
  // alive.
  auto callbacks = std::make_shared<AppsFlyerTrackerCallbacks>(services_.attribution, services_.service);
  // Without a world no scene object is made, and the returned pointer is the sole owner. With one,
  // the holder shares the same receiver.
  if (engine::World::CurrentOrNull() != nullptr) {
    engine::GameObject& object = engine::GameObject::Create("AppsFlyerObject");
    engine::DontDestroyOnLoad(object);
    object.AddComponent<AppsFlyerTrackerCallbacksHolder>(callbacks);
  }
  return callbacks;
}

engine::Task<void> InitializeAppsFlyerAnalyticsCommand::Execute() {
  if (services_.state->IsInitialized()) {
    kAttributionLog.Info("Is already initialized.");
    co_return;
  }
  std::exception_ptr failure;
  try {
    co_await Start();
  } catch (...) {
    // The failure is reported below and not rethrown, so whoever awaits Execute sees a normal end.
    failure = std::current_exception();
  }
  if (failure) {
    engine::Log::Error("<color=red>[AppsFlyerAnalyticsPlatform] Initialization failed. Error: " +
                       AttributionFailureText(failure) + "</color>");
    engine::Log::Error(engine::Failures::Describe(failure));
  }
}

engine::Task<void> InitializeAppsFlyerAnalyticsCommand::Start() {
  kAttributionLog.Info("Try prepare.");
  const std::optional<AppsFlyerSettings> settings = AppsFlyerSettings::TryLoad(*services_.resources);
  // Checked before the client is touched. An empty developer key stops the start, while an empty
  // iOS app id does not.
  if (!settings || settings->AppsFlyerDeveloperKey.empty()) {
    kAttributionLog.Info("Non-valid settings.");
    co_return;
  }
  auto& client = *services_.attribution;
  client.Initialize(settings->AppsFlyerDeveloperKey, settings->IosAppId, NewReceiver());
  client.SetIsDebug(false);
  // The device id and consent go in before Start, so the client has them when it begins to run.
  client.SetCustomerUserId(services_.deviceId->Value());
  client.SetConsentData(ConsentOf(*services_.consent));
  client.Start();
  co_await engine::Delay(StartWaitSeconds);
  // Comes last: an exception in any step above skips it and leaves the way open for another
  // attempt.
  services_.state->SetInitialized();
  kAttributionLog.Info("Initialized. Starting SDK.");
}

}  // namespace Corvath::Analytics
