#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "framework/Scripts/Flow/Command.h"
#include "framework/analytics.service/FirebaseAnalyticsStateProvider.h"
#include "framework/device/ResettableDeviceId.h"
#include "platform/analytics/IAnalyticsServiceClient.h"

namespace Corvath::Analytics {

// Once the consent step is over: identifies the user to the analytics service, tells it whether this is a
// development build and reports the application's start. Once per process; a failed run is tried again at
// the next end of the consent step.
class InitializeFirebaseAnalyticsCommand final : public Commands::Command {
 public:
  using Inject = engine::Constructor<std::shared_ptr<FirebaseAnalyticsStateProvider>,
                                     std::shared_ptr<platform::analytics::IAnalyticsServiceClient>,
                                     std::shared_ptr<Device::ResettableDeviceId>>;
  InitializeFirebaseAnalyticsCommand(std::shared_ptr<FirebaseAnalyticsStateProvider> state,
                                     std::shared_ptr<platform::analytics::IAnalyticsServiceClient> client,
                                     std::shared_ptr<Device::ResettableDeviceId> deviceId)
      : state_(std::move(state)), client_(std::move(client)), deviceId_(std::move(deviceId)) {}

  engine::Task<void> Execute() override;

 private:
  std::shared_ptr<FirebaseAnalyticsStateProvider> state_;
  std::shared_ptr<platform::analytics::IAnalyticsServiceClient> client_;
  std::shared_ptr<Device::ResettableDeviceId> deviceId_;
};

}  // namespace Corvath::Analytics
