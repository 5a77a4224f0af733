#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/signals/SignalBus.h"
#include "game/Challenges/ChallengesLevelProvider.h"
#include "game/Challenges/Missions/MissionLevel.h"
#include "game/Shared/Challenges/IChallengeClock.h"
#include "game/Shared/Challenges/ILevelClock.h"
#include "game/Shared/IGameStatusProvider.h"
#include "game/Shared/Views/Buttons/AdButtons.h"

namespace Game {

// The count-down of a level with a time mission, in either mode. It waits for the player's first
// selection, stands still under the pause and offer windows and the colour hint, and at the limit blocks
// input and offers the revive a second later, for that attempt only. A rewarded ad takes seconds off
// the time used.
class LimitedTimeSystem final : public ILevelClock, public IChallengeClock, public engine::IInitializable,
                                public engine::ITickable {
 public:
  static constexpr const char* Placement = "AdditionalTime";
  static constexpr double TimeOutSeconds = 1.0;

  struct Parts {
    std::shared_ptr<engine::SignalBus> signalBus;
    std::shared_ptr<ChallengesLevelProvider> challenges;
    std::shared_ptr<IGameStatusProvider> status;
    std::shared_ptr<IMissionLevel> level;
    OptionalAdvertiser advertiser;
  };
  explicit LimitedTimeSystem(Parts parts) : parts_(std::move(parts)) {}
  void Initialize() override;
  void Tick() override;
  // One frame of `seconds` of scaled time.
  void Advance(float seconds);

  float TimeLeft() const override { return timeLimit_ - timeCount_; }
  float TimeCount() const override { return timeCount_; }
  float TimeLimit() const override { return timeLimit_; }
  float MaxTime() const { return maxTime_; }
  std::int32_t ExtraTimeUsesCount() const { return extraTimeUses_; }
  void AddExtraTimeUse() { ++extraTimeUses_; }
  bool IsActive() const { return active_; }
  bool IsRunning() const { return active_ && timerStarted_ && !paused_; }
  engine::UiEvent<>& Started() override { return started_; }
  engine::UiEvent<>& Ticked() override { return ticked_; }
  engine::UiEvent<>& ReachedMaxTime() override { return reachedMaxTime_; }

  void TryPauseTimer() override;
  void TryPlayTimer() override;
  // Shows the rewarded ad; a watched one takes `seconds` off the time used, runs the clock on, fires
  // ReviveUsed and answers true.
  engine::Task<bool> WatchAdToGiveAdditionalTime(std::int32_t seconds);
  std::string AdPlacement() const;

 private:
  bool IsTimeMission() const;
  void SwitchTo();
  void Stop();
  void Arm();
  void OnLevelStarting();
  void OnLevelRestarting();
  void HookFirstSelection();
  void OnFirstSelection();
  void TimeOut();
  void CheckTimeOut();

  Parts parts_;
  float timeCount_ = 0;
  float maxTime_ = 0;
  float timeLimit_ = 0;
  std::int32_t extraTimeUses_ = 0;
  bool active_ = false;
  bool timerStarted_ = false;
  bool paused_ = true;
  bool initialised_ = false;
  engine::UiEvent<> started_;
  engine::UiEvent<> ticked_;
  engine::UiEvent<> reachedMaxTime_;
  MissionHook firstSelection_;
  PendingCheck timeOut_;
  std::vector<engine::Subscription> switches_;
  std::vector<engine::Subscription> playSubscriptions_;
};

}  // namespace Game
