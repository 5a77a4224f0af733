/*
 * Declares the game's rules for asking for a rating and the command that triggers the question.
 * The command holds the provider through its interface and calls TryShow(); the protected
 * overrides supply the checks, the session record and the window. Initialize() has to run before
 * the first home start, or the baseline stays 0 and levels from earlier sessions count as passed
 * in this one. The task and the outcome subscriptions serve one show at a time.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "framework/Scripts/Flow/LockableCommand.h"
#include "framework/Shared/PlatformSpecific/RateUsProvider.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/LevelProvider.h"
#include "game/Shared/Statistics/PlayerStatistics.h"

namespace Game {

// When the rate-us window may appear: the "rate_us" limits over the session count and the levels passed in
// this session; the window's outcome answers the request.
class MordaneRateUsProvider final : public VelloricGames::PlatformSpecific::RateUsProvider {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>,
                                     std::shared_ptr<Corvath::Ui::UiBuilder>, std::shared_ptr<engine::SignalBus>,
                                     std::shared_ptr<MordaneConfigs>, std::shared_ptr<PlayerStatistics>,
                                     std::shared_ptr<LevelProvider>, std::shared_ptr<ITimeAttackLevelProvider>>;
  // The base gets a copy of signals because signalBus_ is moved from the same parameter
  // afterwards: bases are constructed before members.
  MordaneRateUsProvider(std::shared_ptr<Corvath::Saves::SaveableServices> saves,
                        std::shared_ptr<Corvath::Ui::UiBuilder> uiBuilder, std::shared_ptr<engine::SignalBus> signals,
                        std::shared_ptr<MordaneConfigs> configs, std::shared_ptr<PlayerStatistics> statistics,
                        std::shared_ptr<LevelProvider> levels, std::shared_ptr<ITimeAttackLevelProvider> timeAttack)
      : RateUsProvider(std::move(saves), std::move(uiBuilder), signals),
        signalBus_(std::move(signals)),
        configs_(std::move(configs)),
        statistics_(std::move(statistics)),
        levels_(std::move(levels)),
        timeAttack_(std::move(timeAttack)) {}

  // Also takes the session's baseline at the first home start.
  void Initialize() override;

  // The three level numbers added up, less 3 and clamped to 32 bits. It covers all sessions, so
  // the baseline must be subtracted to get this session's share.
  std::int32_t GetOverallPassedLevelsCount() const;

 protected:
  bool CanBeShown() const override;
  void SaveShowPlayerSession() override;
  engine::Task<bool> ShowWindow() override;

 private:
  bool AreThresholdsPassed() const;
  bool IsBlockingWindowOpen() const;
  void CompleteTask();

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<PlayerStatistics> statistics_;
  std::shared_ptr<LevelProvider> levels_;
  std::shared_ptr<ITimeAttackLevelProvider> timeAttack_;
  // The total at the first home start, or at the latest show when the default sessions gap is 0.
  // With 40 here and a total of 43, three levels count towards the threshold.
  std::int32_t appStartOverallPassedLevelsCount_ = 0;
  engine::TaskCompletionSource<bool> rateUsTask_;
  // Emptied by its own handler, so later home starts leave the baseline alone.
  engine::Subscription initializeHome_;
  // Filled while an answer is awaited; CompleteTask() empties it.
  std::vector<engine::Subscription> outcome_;
};

// Asks the rate-us provider 0.2 s later whether to show the window; never holds its sequence.
class TryShowRateUsWindowCommand final : public Corvath::Commands::LockableCommand {
 public:
  static constexpr float DelaySeconds = 0.2f;

  void Inject(std::shared_ptr<VelloricGames::PlatformSpecific::IRateUsProvider> provider) {
    provider_ = std::move(provider);
  }

 protected:
  void Perform() override;

 private:
  std::shared_ptr<VelloricGames::PlatformSpecific::IRateUsProvider> provider_;
};

}  // namespace Game
