#pragma once

#include <memory>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Flow/LockableCommand.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ShellSignals.h"
#include "game/TimeAttack/TimeAttackLevelLoadingService.h"
#include "game/TimeAttack/TimeAttackLevelProvider.h"

namespace Game {

// Starts the saved time-attack level as a challenge. A level that cannot be found goes back home.
class StartTimeAttackLevel final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<TimeAttackLevelProvider> levels, std::shared_ptr<TimeAttackLevelLoadingService> loading,
              std::shared_ptr<engine::SignalBus> signalBus) {
    levels_ = std::move(levels);
    loading_ = std::move(loading);
    signalBus_ = std::move(signalBus);
  }

 protected:
  void Perform() override;

 private:
  std::shared_ptr<TimeAttackLevelProvider> levels_;
  std::shared_ptr<TimeAttackLevelLoadingService> loading_;
  std::shared_ptr<engine::SignalBus> signalBus_;
};

class MoveToNextTimeAttackLevel final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<TimeAttackLevelProvider> levels) { levels_ = std::move(levels); }

 protected:
  void Perform() override { levels_->MoveToNext(); }

 private:
  std::shared_ptr<TimeAttackLevelProvider> levels_;
};

// The debug jump's target becomes the time-attack level.
class MoveToTimeAttackLevel final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<TimeAttackLevelProvider> levels, const MoveToLevel& signal) {
    levels_ = std::move(levels);
    target_ = signal.Level;
  }

 protected:
  void Perform() override;

 private:
  std::shared_ptr<TimeAttackLevelProvider> levels_;
  std::int32_t target_ = 0;
};

// Goes on only while a time-attack level is played.
class IfTimeAttack final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges) {
    challenges_ = challenges.empty() ? nullptr : std::move(challenges.front());
  }

 protected:
  void Perform() override {
    if (!challenges_ || !IsTimeAttackPlaying(*challenges_)) Cancel();
  }

 private:
  std::shared_ptr<IChallengesLevelProvider> challenges_;
};

// Stops the rest of its sequence while a time-attack level is played: the time attack starts its own levels.
// Without the challenges nothing is stopped.
class IfNotTimeAttack final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges) {
    challenges_ = challenges.empty() ? nullptr : std::move(challenges.front());
  }

 protected:
  void Perform() override {
    if (challenges_ && IsTimeAttackPlaying(*challenges_)) Cancel();
  }

 private:
  std::shared_ptr<IChallengesLevelProvider> challenges_;
};

}  // namespace Game
