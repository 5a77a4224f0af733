#pragma once

#include <memory>

#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Flow/Command.h"
#include "game/Challenges/ChallengeConfigs.h"
#include "game/Challenges/ChallengeLevelsLoader.h"
#include "game/Challenges/ChallengesLevelProvider.h"
#include "game/Challenges/ChallengesSaver.h"
#include "game/Shared/InGamePlayerData.h"
#include "game/Shared/LevelProvider.h"

namespace Game {

// The synchronous steps of the challenges' rows: each does its work and completes.
class ChallengeStep : public Corvath::Commands::Command {
 public:
  engine::Task<void> Execute() final {
    Perform();
    co_return;
  }

 protected:
  virtual void Perform() = 0;
};

// Going home from a challenge ends challenge play.
class SwitchFromChallengesCommand final : public ChallengeStep {
 public:
  void Inject(std::shared_ptr<ChallengesLevelProvider> challenges, std::shared_ptr<engine::SignalBus> signalBus) {
    challenges_ = std::move(challenges);
    signalBus_ = std::move(signalBus);
  }

 protected:
  void Perform() override;

 private:
  std::shared_ptr<ChallengesLevelProvider> challenges_;
  std::shared_ptr<engine::SignalBus> signalBus_;
};

// A challenge won before pays no coins when it is played again.
class UpdateCurrentChallengeRewardCommand final : public ChallengeStep {
 public:
  void Inject(std::shared_ptr<ChallengesLevelProvider> challenges, std::shared_ptr<ChallengesSaver> saver,
              std::shared_ptr<ChallengeLevelsLoader> loader) {
    challenges_ = std::move(challenges);
    saver_ = std::move(saver);
    loader_ = std::move(loader);
  }

 protected:
  void Perform() override;

 private:
  std::shared_ptr<ChallengesLevelProvider> challenges_;
  std::shared_ptr<ChallengesSaver> saver_;
  std::shared_ptr<ChallengeLevelsLoader> loader_;
};

// Records the won challenge with its stars.
class SaveChallengesCommand final : public ChallengeStep {
 public:
  void Inject(std::shared_ptr<ChallengesSaver> saver) { saver_ = std::move(saver); }

 protected:
  void Perform() override { saver_->Save(); }

 private:
  std::shared_ptr<ChallengesSaver> saver_;
};

// The unlocked window's last announced challenge comes back from the save at every start.
class SetLastChallengeUnlockedWindowSettingsCommand final : public ChallengeStep {
 public:
  void Inject(std::shared_ptr<ChallengeConfigs> configs, std::shared_ptr<ChallengesSaver> saver) {
    configs_ = std::move(configs);
    saver_ = std::move(saver);
  }

 protected:
  void Perform() override {
    configs_->ChallengeUnlockedWindowConfig.SaveLastChallengeToNotify(saver_->LastSave().LastNotifiedChallenge);
  }

 private:
  std::shared_ptr<ChallengeConfigs> configs_;
  std::shared_ptr<ChallengesSaver> saver_;
};

// Counts a finished level for the unlocked notice; won challenges do not count, time-attack levels do.
class IncreaseChallengeUnlockedWindowCounterCommand final : public ChallengeStep {
 public:
  void Inject(std::shared_ptr<ChallengeConfigs> configs, std::shared_ptr<ChallengesLevelProvider> challenges) {
    configs_ = std::move(configs);
    challenges_ = std::move(challenges);
  }

 protected:
  void Perform() override;

 private:
  std::shared_ptr<ChallengeConfigs> configs_;
  std::shared_ptr<ChallengesLevelProvider> challenges_;
};

// The level provider moves to the challenge's level.
class PrepareChallengeLevelCommand final : public ChallengeStep {
 public:
  void Inject(std::shared_ptr<LevelProvider> levels) { levels_ = std::move(levels); }

 protected:
  void Perform() override { levels_->PrepareChallengeLevel(); }

 private:
  std::shared_ptr<LevelProvider> levels_;
};

// The last played level becomes the won challenge.
class RecordCompletedChallengeCommand final : public ChallengeStep {
 public:
  void Inject(std::shared_ptr<InGamePlayerData> playerData) { playerData_ = std::move(playerData); }

 protected:
  void Perform() override { playerData_->OnChallengeCompleted(); }

 private:
  std::shared_ptr<InGamePlayerData> playerData_;
};

}  // namespace Game
