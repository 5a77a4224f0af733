#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/di/Injection.h"
#include "game/Analytics/GameAnalyticsFamily.h"
#include "game/InGameEvents/DailyChampionship/DCConfigs.h"
#include "game/InGameEvents/DailyChampionship/DCLeaderboard.h"
#include "game/InGameEvents/DailyChampionship/DCSaveableComponent.h"
#include "game/Shared/GlobalDateTime/IGlobalDateTimeProvider.h"

namespace Game {

struct DCEventEnded;

// The daily event's tasks and rewards, the daily championship and the partner's sign-up reward.
//
// The championship events read the running or the passed event and its configuration; where one is
// missing the event is not sent and a warning says why. The leaderboard event reads the network time only
// when it is already known: reporting never starts the connection check that an unknown time would start.
class LiveEventEvents final : public GameAnalyticsFamily {
 public:
  using Inject = engine::Constructor<std::shared_ptr<GameAnalyticsContext>, std::shared_ptr<DCSaveableComponent>,
                                     std::shared_ptr<DCConfigs>, std::shared_ptr<DCLeaderboard>,
                                     std::shared_ptr<IGlobalDateTimeProvider>>;
  LiveEventEvents(std::shared_ptr<GameAnalyticsContext> context, std::shared_ptr<DCSaveableComponent> championship,
                  std::shared_ptr<DCConfigs> configs, std::shared_ptr<DCLeaderboard> leaderboard,
                  std::shared_ptr<IGlobalDateTimeProvider> dateTime);

  void Subscribe() override;

 private:
  void SubscribeDailyEvent();
  void SubscribeChampionship();
  void SubscribeSignUp();

  void OnChampionshipStarted() const;
  void OnChampionshipEnded(const DCEventEnded& signal) const;
  void OnLeaderboardOpened() const;
  // "eventId" of the running event and "eventNumberForPlayer", then `key` with `value`.
  void TrackRunningEvent(const char* eventName, const char* key, Corvath::Analytics::ParameterValue value) const;

  // The id of the running event, or none (with a warning naming the event not sent).
  std::optional<std::string> RunningEventId(const char* eventName) const;
  // The task id of the event's configuration, or none (with a warning naming the event not sent).
  std::optional<std::string> ConfiguredTaskId(const char* eventName, const std::string& eventId) const;

  std::shared_ptr<DCSaveableComponent> championship_;
  std::shared_ptr<DCConfigs> configs_;
  std::shared_ptr<DCLeaderboard> leaderboard_;
  std::shared_ptr<IGlobalDateTimeProvider> dateTime_;
};

}  // namespace Game
