/*
 * Turns signals of the game's flow into events for callbacks and answers how much the player has
 * played. Initialize subscribes to the signal bus; from then on each handled signal updates the
 * state it concerns and raises one of the public events. The counts of passed levels are not
 * stored but computed from the current level numbers whenever they are asked for. Only the
 * session's starting total, the home flag and the number of watched interstitials are kept here.
 * The getters also write log lines, so calling them often fills the log.
 */
#include "game/Shared/GameActionPointsController/GameActionPointsController.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "ads/Advertiser/AdSignals.h"
#include "engine/core/Log.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

namespace {

void LogActionPoint(const std::string& line) { engine::Log::Info(line); }

}  // namespace

// The returned id is the one stored with the callback; the counter moves on afterwards, so the
// first id is 1 and a removed id is not given out again.
ActionPointEvent::Id ActionPointEvent::Add(std::function<void()> callback) {
  callbacks_.emplace_back(nextId_, std::move(callback));
  return nextId_++;
}

void ActionPointEvent::Remove(Id id) {
  // An id that is unknown or already removed matches nothing, so removing twice does no harm.
  std::erase_if(callbacks_, [id](const auto& entry) { return entry.first == id; });
}

void ActionPointEvent::Raise() const {
  // Iterating over the copy keeps the loop valid when callbacks_ changes. A callback removed
  // during a raise is still called in that pass, and one added waits for the next.
  const auto callbacks = callbacks_;  // a callback may subscribe or leave
  for (const auto& [id, callback] : callbacks) callback();
}

GameActionPointsController::GameActionPointsController(std::shared_ptr<LevelProvider> levels,
                                                       std::shared_ptr<engine::SignalBus> signals,
                                                       std::shared_ptr<GameParametersSaver> parameters,
                                                       std::shared_ptr<IChallengesLevelProvider> challenges,
                                                       std::shared_ptr<ITimeAttackLevelProvider> timeAttack,
                                                       std::shared_ptr<Corvath::Saves::IUtcClock> clock)
    : levels_(std::move(levels)),
      signals_(std::move(signals)),
      parameters_(std::move(parameters)),
      challenges_(std::move(challenges)),
      timeAttack_(std::move(timeAttack)),
      clock_(std::move(clock)) {}

void GameActionPointsController::Initialize() {
  subscriptions_.push_back(signals_->Subscribe<HomeInitialized>([this] { OnHomeInitialized(); }));
  subscriptions_.push_back(signals_->Subscribe<LevelStarted>([this] { OnLevelPoint(false, 0); }));
  // A won level has already moved the number on, hence the 1: at level 4 the log names level 3. A
  // failed level is still the current one and takes 0, yet raises the same ended event.
  subscriptions_.push_back(signals_->Subscribe<LevelEnded>([this] { OnLevelPoint(true, 1); }));
  subscriptions_.push_back(signals_->Subscribe<LevelFailing>([this] { OnLevelPoint(true, 0); }));
  subscriptions_.push_back(signals_->Subscribe<Corvath::Ads::InterstitialAdRequested>(
      [this] { ReachedPreInterstitialPoint.Raise(); }));
  subscriptions_.push_back(signals_->Subscribe<Corvath::Ads::InterstitialAdWatched>([this] {
    // Counted before the event is raised, so callbacks that ask for the count already see this
    // interstitial.
    ++viewedInterstitials_;
    ReachedPostInterstitialPoint.Raise();
  }));
}

void GameActionPointsController::OnHomeInitialized() {
  // Only the first home start sets the baseline; returning home later must not reset the session
  // count. The flag is therefore tested before it is set, and both are ready when the callbacks
  // run.
  if (!isHomeLoaded_) levelAtSessionStart_ = PassedOverall();
  isHomeLoaded_ = true;
  ReachedHomeLoadedPoint.Raise();
  LogActionPoint("iapb: home loaded");
}

// The level numbers logged are the level just played: reduced by one once a won level has moved on.
void GameActionPointsController::OnLevelPoint(bool ended, std::int32_t reduction) {
  const std::string point = ended ? "ReachedLevelEndedPoint" : "ReachedLevelStartedPoint";
  // The current challenge is asked for only while challenges are active. An active challenge that
  // is not a time attack logs nothing, but the event at the end is raised all the same.
  const auto challenge = challenges_->Active() ? challenges_->CurrentChallenge() : std::nullopt;
  if (!challenges_->Active()) {
    LogActionPoint("iapb: " + point + " " + ToString(levels_->CurrentMode()) + " " +
                   std::to_string(levels_->CurrentLevelNumber() - reduction));
  } else if (challenge && challenge->IsTimeAttack) {
    LogActionPoint("iapb: " + point + " time attack " + std::to_string(timeAttack_->CurrentLevel() - reduction));
  }
  (ended ? ReachedLevelEndedPoint : ReachedLevelStartedPoint).Raise();
}

// Gives the same sum as GetOverallPassedLevels, but goes through the three per-mode getters and so
// writes three log lines instead of one.
std::int32_t GameActionPointsController::PassedOverall() const {
  return GetOverallSortPassedLevels() + GetOverallMordanePassedLevels() + GetOverallTimeAttackPassedLevels();
}

std::int32_t GameActionPointsController::GetViewedInterstitialsCount() const {
  LogActionPoint("[game params counter] viewed interstitials " + std::to_string(viewedInterstitials_));
  return viewedInterstitials_;
}

std::int32_t GameActionPointsController::GetSessionPassedOverallLevelsCount() const {
  // A reset save can bring the total below the baseline: 0 passed now against 23 at the start
  // would give -23, which is raised to 0.
  const std::int32_t count = std::max(0, PassedOverall() - levelAtSessionStart_);
  LogActionPoint("[game params counter] SessionPassedLevelsCounter " + std::to_string(count) + " ");
  return count;
}

float GameActionPointsController::GetPassedTimeInGameHours() const {
  const auto installed = ParseInvariantDateTime(parameters_->Save().InstallDateTime);
  // A record edited by hand counts from now.
  const auto span = std::chrono::floor<std::chrono::seconds>(clock_->UtcNow() - installed.value_or(clock_->UtcNow()));
  // Splitting off whole days first leaves 0 to 23 hours, then minutes and seconds below 60. A span
  // of 26:30:36 becomes 1 day, 2 hours, 30 minutes and 36 seconds, and the total is 24 + 2 + 0.5 +
  // 0.01 = 26.51 hours.
  const auto days = std::chrono::floor<std::chrono::days>(span);
  const auto hours = std::chrono::duration_cast<std::chrono::hours>(span - days);
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(span - days - hours);
  const auto seconds = span - days - hours - minutes;
  const float total = static_cast<float>(days.count()) * 24.0f + static_cast<float>(hours.count()) +
                      static_cast<float>(minutes.count()) / 60.0f + static_cast<float>(seconds.count()) / 3600.0f;
  // The log gives the whole span in each unit, not its parts: 26:30:36 is written as 1 26 1590.
  LogActionPoint("[game params counter] OverallPassedTimeCounter " + std::to_string(days.count()) + " " +
                 std::to_string(std::chrono::duration_cast<std::chrono::hours>(span).count()) + " " +
                 std::to_string(std::chrono::duration_cast<std::chrono::minutes>(span).count()));
  return total;
}

std::int32_t GameActionPointsController::GetOverallPassedLevels() const {
  const std::int32_t sort = levels_->CurrentSortLevelNumber().Get();
  const std::int32_t shapes = levels_->CurrentMordaneLevelNumber().Get();
  const std::int32_t timeAttack = timeAttack_->CurrentLevel();
  LogActionPoint("[game params counter] OverallPassedLevelsCounter " + std::to_string(sort) + " " +
                 std::to_string(shapes) + " " + std::to_string(timeAttack) + " - 3");
  // A level number is the level to be played next, so each of the three counters is one ahead of
  // the levels passed: 12 + 30 + 1 - 3 = 40.
  return sort + shapes + timeAttack - 3;
}

std::int32_t GameActionPointsController::GetOverallSortPassedLevels() const {
  const std::int32_t sort = levels_->CurrentSortLevelNumber().Get();
  LogActionPoint("[game params counter] GetOverallSortPassedLevels " + std::to_string(sort));
  return sort - 1;
}

std::int32_t GameActionPointsController::GetOverallMordanePassedLevels() const {
  const std::int32_t passed = levels_->CurrentMordaneLevelNumber().Get() - 1;
  LogActionPoint("[game params counter] GetOverallMordanePassedLevels " + std::to_string(passed));
  return passed;
}

std::int32_t GameActionPointsController::GetOverallTimeAttackPassedLevels() const {
  const std::int32_t passed = timeAttack_->CurrentLevel() - 1;
  LogActionPoint("[game params counter] GetOverallTimeAttackPassedLevels " + std::to_string(passed));
  return passed;
}

}  // namespace Game
