#pragma once

#include <memory>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Context/Provider.h"
#include "framework/Scripts/Flow/Command.h"
#include "framework/Scripts/Flow/LockableCommand.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/Challenges/IChallengeWindows.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/IGameStatusProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/LevelAreas/LevelAreaParent.h"
#include "game/Shared/LevelBasedConfigs.h"
#include "game/Shared/LevelFlow/LevelCompletionClaim.h"
#include "game/Shared/LevelFlow/LevelLoading.h"
#include "game/Shared/LevelFlow/LevelWinSaveHold.h"
#include "game/Shared/LevelFlow/ModeLevelParts.h"

// The level loop's own steps.
namespace Game {

// Ends the rest of the run once the level has ended (status LevelCompleted, LevelFailed or ReviveOffered).
class CheckIfGameEndedCommand : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<IGameStatusProvider> status) { status_ = std::move(status); }
  engine::Task<void> Execute() override;

 private:
  std::shared_ptr<IGameStatusProvider> status_;
};

// The win sequence's guard: as CheckIfGameEndedCommand, and also when another completion of this level is
// already under way (its status is still LevelStarted during the completion delay). A win that passes holds
// the saves until the move to the next level.
class CheckIfLevelCompletionEndedCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<IGameStatusProvider> status, std::shared_ptr<LevelCompletionClaim> claim,
              std::shared_ptr<LevelWinSaveHold> saveHold) {
    status_ = std::move(status);
    claim_ = std::move(claim);
    saveHold_ = std::move(saveHold);
  }
  engine::Task<void> Execute() override;

 private:
  std::shared_ptr<IGameStatusProvider> status_;
  std::shared_ptr<LevelCompletionClaim> claim_;
  std::shared_ptr<LevelWinSaveHold> saveHold_;
};

// Asks for the current level to be placed and waits until it is ready; fails when it cannot be placed.
class PrepareCurrentLevelCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<ILevelProvider> levels, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<LevelLoading> loading) {
    levels_ = std::move(levels);
    signalBus_ = std::move(signalBus);
    loading_ = std::move(loading);
  }
  engine::Task<void> Execute() override;

 private:
  // The level goes unplayed: the player is sent home and the sequence ends with the reason.
  [[noreturn]] void Refuse(const std::string& reason);

  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<LevelLoading> loading_;
};

// Places the current level's area, waits the loading delay and reports the level ready.
class LoadLevelCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<ILevelProvider> levels, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<Corvath::Core::IProvider<LevelAreaParent>> parent,
              std::shared_ptr<LevelBasedConfigs> configs, std::shared_ptr<LevelLoading> loading) {
    levels_ = std::move(levels);
    signalBus_ = std::move(signalBus);
    parent_ = std::move(parent);
    configs_ = std::move(configs);
    loading_ = std::move(loading);
  }
  engine::Task<void> Execute() override;

 private:
  void PlaceCurrentLevel();

  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Core::IProvider<LevelAreaParent>> parent_;
  std::shared_ptr<LevelBasedConfigs> configs_;
  std::shared_ptr<LevelLoading> loading_;
};

// Lets the current mode find the root of the level just created.
class FindLevelCommand final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<ILevelProvider> levels, std::shared_ptr<ModeLevelParts> modes) {
    levels_ = std::move(levels);
    modes_ = std::move(modes);
  }

 protected:
  void Perform() override;

 private:
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<ModeLevelParts> modes_;
};

// Opens the level's progress window unless it is open: the time attack's during the time attack, the
// challenge window during another challenge, else the current mode's (also where the feature is missing).
class CreateGameWindow final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> builder, std::shared_ptr<ILevelProvider> levels,
              std::shared_ptr<ModeLevelParts> modes, std::shared_ptr<IChallengesLevelProvider> challenges,
              std::vector<std::shared_ptr<IChallengeWindows>> challengeWindows,
              std::vector<std::shared_ptr<ITimeAttackWindows>> timeAttackWindows) {
    builder_ = std::move(builder);
    levels_ = std::move(levels);
    modes_ = std::move(modes);
    challenges_ = std::move(challenges);
    challengeWindows_ = challengeWindows.empty() ? nullptr : std::move(challengeWindows.front());
    timeAttackWindows_ = timeAttackWindows.empty() ? nullptr : std::move(timeAttackWindows.front());
  }
  engine::Task<void> Execute() override;

 private:
  bool InChallengeWindow() const;
  bool InTimeAttackWindow() const;

  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<ModeLevelParts> modes_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<IChallengeWindows> challengeWindows_;
  std::shared_ptr<ITimeAttackWindows> timeAttackWindows_;
};

class MoveToNextLevelCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<ILevelProvider> levels) { levels_ = std::move(levels); }
  engine::Task<void> Execute() override;

 private:
  std::shared_ptr<ILevelProvider> levels_;
};

// Starts the next level unless a challenge is running (its own flow decides then).
class StartNextLevelCommand final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<IChallengesLevelProvider> challenges, std::shared_ptr<engine::SignalBus> signalBus) {
    challenges_ = std::move(challenges);
    signalBus_ = std::move(signalBus);
  }

 protected:
  void Perform() override;

 private:
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<engine::SignalBus> signalBus_;
};

// Puts the level back to its start through its mode; LevelRestarted follows once it is there. The
// sequence does not wait for it.
class RestartCurrentLevelCommand final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<ILevelProvider> levels, std::shared_ptr<ModeLevelParts> modes,
              std::shared_ptr<engine::SignalBus> signalBus) {
    levels_ = std::move(levels);
    modes_ = std::move(modes);
    signalBus_ = std::move(signalBus);
  }

 protected:
  void Perform() override;

 private:
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<ModeLevelParts> modes_;
  std::shared_ptr<engine::SignalBus> signalBus_;
};

// Destroys the level area in place.
class CleanUpLevelCommand final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<Corvath::Core::IProvider<LevelAreaParent>> parent) { parent_ = std::move(parent); }

 protected:
  void Perform() override;

 private:
  std::shared_ptr<Corvath::Core::IProvider<LevelAreaParent>> parent_;
};

// The level flow's delays from "levels_settings" (a delay of zero or less waits one frame).
class LevelDelayCommand : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<LevelBasedConfigs> configs) { configs_ = std::move(configs); }
  engine::Task<void> Execute() override;

 protected:
  virtual float Delay(const LevelSettings& settings) const = 0;

 private:
  std::shared_ptr<LevelBasedConfigs> configs_;
};

class WaitAfterLevelCompletingCommand final : public LevelDelayCommand {
 protected:
  float Delay(const LevelSettings& settings) const override { return settings.LevelCompleteDelay; }
};

class WaitBeforeLevelFailedCommand final : public LevelDelayCommand {
 protected:
  float Delay(const LevelSettings& settings) const override { return settings.LevelFailDelay; }
};

// Holds its sequence for the end delay.
class WaitBeforeLevelCompletedCommand final : public Corvath::Commands::LockableCommand,
                                              public std::enable_shared_from_this<WaitBeforeLevelCompletedCommand> {
 public:
  void Inject(std::shared_ptr<LevelBasedConfigs> configs) { configs_ = std::move(configs); }

 protected:
  void Perform() override;

 private:
  std::shared_ptr<LevelBasedConfigs> configs_;
};

}  // namespace Game
