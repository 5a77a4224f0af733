#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "engine/resources/ResourceStore.h"
#include "framework/Scripts/Flow/Command.h"
#include "framework/Shared/Gdpr/IUserConsentProvider.h"
#include "framework/analytics.attribution/AppsFlyerAnalyticsStateProvider.h"
#include "framework/device/ResettableDeviceId.h"
#include "platform/analytics/IAnalyticsServiceClient.h"
#include "platform/analytics/IAttributionClient.h"

namespace Corvath::Analytics {

// Once the consent step is over: starts the attribution client with the account key, the device id and the
// player's consent. Once per process; without a usable account, or after a failure, the next end of the
// consent step tries again.
class InitializeAppsFlyerAnalyticsCommand final : public Commands::Command {
 public:
  // The wait after the start, before the client counts as started.
  static constexpr double StartWaitSeconds = 0.1;

  struct Services {
    std::shared_ptr<AppsFlyerAnalyticsStateProvider> state;
    std::shared_ptr<engine::ResourceStore> resources;
    std::shared_ptr<platform::analytics::IAttributionClient> attribution;
    std::shared_ptr<platform::analytics::IAnalyticsServiceClient> service;
    std::shared_ptr<Device::ResettableDeviceId> deviceId;
    std::shared_ptr<Game::Gdpr::IUserConsentProvider> consent;
  };

  using Inject =
      engine::Constructor<std::shared_ptr<AppsFlyerAnalyticsStateProvider>, std::shared_ptr<engine::ResourceStore>,
                          std::shared_ptr<platform::analytics::IAttributionClient>,
                          std::shared_ptr<platform::analytics::IAnalyticsServiceClient>,
                          std::shared_ptr<Device::ResettableDeviceId>,
                          std::shared_ptr<Game::Gdpr::IUserConsentProvider>>;
  InitializeAppsFlyerAnalyticsCommand(std::shared_ptr<AppsFlyerAnalyticsStateProvider> state,
                                      std::shared_ptr<engine::ResourceStore> resources,
                                      std::shared_ptr<platform::analytics::IAttributionClient> attribution,
                                      std::shared_ptr<platform::analytics::IAnalyticsServiceClient> service,
                                      std::shared_ptr<Device::ResettableDeviceId> deviceId,
                                      std::shared_ptr<Game::Gdpr::IUserConsentProvider> consent)
      : services_{std::move(state),   std::move(resources), std::move(attribution),
                  std::move(service), std::move(deviceId),  std::move(consent)} {}

  engine::Task<void> Execute() override;

  // Inside the consent region the player's own answer, for both data usage and ad personalisation.
  static platform::analytics::AttributionConsent ConsentOf(const Game::Gdpr::IUserConsentProvider& consent);

 private:
  engine::Task<void> Start();
  // The receiver, carried by a scene object kept across scene loads when a world runs.
  std::shared_ptr<platform::analytics::IAttributionReceiver> NewReceiver() const;

  Services services_;
};

}  // namespace Corvath::Analytics
