#pragma once

#include <memory>
#include <string_view>

#include "engine/di/Injection.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "framework/Game/Flow/VersionData/VersionDataTypes.h"
#include "game/Analytics/GameAnalyticsContext.h"
#include "game/Analytics/GameAnalyticsFamily.h"
#include "game/Shared/RateUs/MordaneRateUsProvider.h"
#include "game/Shared/ShellSignals.h"
#include "platform/notifications/DeviceClock.h"

namespace Game {

// The application's start and consent, session milestones, focus changes, version updates, the warning
// windows that block play, and the player's answers to the support and rate-us windows.
class SessionEvents final : public GameAnalyticsFamily {
 public:
  using Inject = engine::Constructor<std::shared_ptr<GameAnalyticsContext>, std::shared_ptr<MordaneRateUsProvider>,
                                     std::shared_ptr<platform::notifications::IDeviceClock>>;
  SessionEvents(std::shared_ptr<GameAnalyticsContext> context, std::shared_ptr<MordaneRateUsProvider> rateUs,
                std::shared_ptr<platform::notifications::IDeviceClock> clock);

  void Subscribe() override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnAppOpeningDone(const Flow::AppOpeningDone& signal);
  void SendPlayerStartedSession(std::int32_t sessionsCount);
  void OnUserUpdatedVersion(const Flow::UserUpdatedVersion& signal);
  void SendWarningWindow(std::string_view eventName);
  void OnSupportMessage(const SupportMessage& signal);
  void SendRateUsAnalytics(std::string_view result);
  void SendRateUsFeedbackAnalytics(std::string_view result);

  std::shared_ptr<MordaneRateUsProvider> rateUs_;
  std::shared_ptr<platform::notifications::IDeviceClock> clock_;
};

}  // namespace Game
