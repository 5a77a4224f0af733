/*
 * Declares a small callback event and the controller that raises such events at points of play and
 * counts levels, watched interstitials and hours since install. Users attach callbacks to the
 * public events and query the getters, often from inside a callback. Nothing is raised until
 * Initialize has subscribed to the signals.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/GameActionPointsController/GameParametersSaver.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/LevelProvider.h"

namespace Game {

// An event without arguments that plain callbacks subscribe to.
class ActionPointEvent {
 public:
  using Id = std::size_t;
  // Keep the returned id: it is the only way to take the callback off again.
  Id Add(std::function<void()> callback);
  void Remove(Id id);
  // Callbacks run at once, in the order they were added.
  void Raise() const;

 private:
  // Kept in order of subscription, which is also the order of calling.
  std::vector<std::pair<Id, std::function<void()>>> callbacks_;
  Id nextId_ = 1;
};

// Counts levels, interstitials and play time, and raises an event at each moment of play where an offer
// may appear.
class GameActionPointsController final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<LevelProvider>, std::shared_ptr<engine::SignalBus>,
                                     std::shared_ptr<GameParametersSaver>, std::shared_ptr<IChallengesLevelProvider>,
                                     std::shared_ptr<ITimeAttackLevelProvider>,
                                     std::shared_ptr<Corvath::Saves::IUtcClock>>;
  GameActionPointsController(std::shared_ptr<LevelProvider> levels, std::shared_ptr<engine::SignalBus> signals,
                             std::shared_ptr<GameParametersSaver> parameters,
                             std::shared_ptr<IChallengesLevelProvider> challenges,
                             std::shared_ptr<ITimeAttackLevelProvider> timeAttack,
                             std::shared_ptr<Corvath::Saves::IUtcClock> clock);

  // Call once: a second call would subscribe again, and each signal would then raise its event and
  // count its interstitial twice.
  void Initialize() override;

  // Stays true from the first home start on.
  bool IsHomeLoaded() const { return isHomeLoaded_; }
  ActionPointEvent ReachedHomeLoadedPoint;
  ActionPointEvent ReachedLevelStartedPoint;
  // Raised for failed levels as well as for won ones; callbacks are not told which it was.
  ActionPointEvent ReachedLevelEndedPoint;
  ActionPointEvent ReachedPreInterstitialPoint;
  // Raised when an interstitial was watched, so a request that shows no ad raises only the point
  // before it.
  ActionPointEvent ReachedPostInterstitialPoint;

  std::int32_t GetViewedInterstitialsCount() const;
  // Levels passed in every mode since the home screen came up; never negative.
  std::int32_t GetSessionPassedOverallLevelsCount() const;
  // Fractional hours since the saved install date, including time when the game was closed.
  float GetPassedTimeInGameHours() const;
  std::int32_t GetOverallPassedLevels() const;
  std::int32_t GetOverallSortPassedLevels() const;
  std::int32_t GetOverallMordanePassedLevels() const;
  std::int32_t GetOverallTimeAttackPassedLevels() const;

 private:
  void OnHomeInitialized();
  // The reduction changes only the level number in the log, not the event or any count.
  void OnLevelPoint(bool ended, std::int32_t reduction);
  std::int32_t PassedOverall() const;

  std::shared_ptr<LevelProvider> levels_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<GameParametersSaver> parameters_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<ITimeAttackLevelProvider> timeAttack_;
  std::shared_ptr<Corvath::Saves::IUtcClock> clock_;
  std::vector<engine::Subscription> subscriptions_;
  // The overall passed levels when the home screen first came up.
  std::int32_t levelAtSessionStart_ = 0;
  // Starts from 0 with each controller and is not written to the save.
  std::int32_t viewedInterstitials_ = 0;
  bool isHomeLoaded_ = false;
};

}  // namespace Game
