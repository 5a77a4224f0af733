#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Flow/Command.h"
#include "game/Challenges/ChallengeConfigs.h"
#include "game/Challenges/ChallengeStarsStatus.h"
#include "game/Challenges/ChallengesLevelProvider.h"
#include "game/Challenges/Missions/LimitedMovesSystem.h"
#include "game/Challenges/Missions/LimitedTimeSystem.h"

namespace Game {

// The stars of a won challenge, counted from what its mission left and kept in the shared status.
class ILimitedMovesStarsSystem {
 public:
  virtual ~ILimitedMovesStarsSystem() = default;
  virtual std::int32_t CurrentChallengeStars() const = 0;
  virtual void CountStars() = 0;
};

// By the moves left, over "limitedmoves_stars".
class LimitedMovesStarsSystem final : public ILimitedMovesStarsSystem {
 public:
  LimitedMovesStarsSystem(std::shared_ptr<LimitedMovesSystem> moves, std::shared_ptr<ChallengeConfigs> configs,
                          std::shared_ptr<ChallengeStarsStatus> status)
      : moves_(std::move(moves)), configs_(std::move(configs)), status_(std::move(status)) {}
  std::int32_t CurrentChallengeStars() const override { return status_->CurrentChallengeStars(); }
  void CountStars() override;

 private:
  std::shared_ptr<LimitedMovesSystem> moves_;
  std::shared_ptr<ChallengeConfigs> configs_;
  std::shared_ptr<ChallengeStarsStatus> status_;
};

// By the seconds left, over "limitedtime_stars". The part of a second left counts as its whole second, so
// a time between two ranges (9.5 s between 0..9 and 10..30) earns the lower range's stars.
class LimitedTimeStarsSystem final : public ILimitedMovesStarsSystem {
 public:
  LimitedTimeStarsSystem(std::shared_ptr<LimitedTimeSystem> clock, std::shared_ptr<ChallengeConfigs> configs,
                         std::shared_ptr<ChallengeStarsStatus> status)
      : clock_(std::move(clock)), configs_(std::move(configs)), status_(std::move(status)) {}
  std::int32_t CurrentChallengeStars() const override { return status_->CurrentChallengeStars(); }
  void CountStars() override;

 private:
  std::shared_ptr<LimitedTimeSystem> clock_;
  std::shared_ptr<ChallengeConfigs> configs_;
  std::shared_ptr<ChallengeStarsStatus> status_;
};

// A won challenge (not a time-attack level) counts its stars as the level completes, before the missions
// reset.
class CountStarsCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<ChallengesLevelProvider> challenges, std::shared_ptr<LimitedMovesStarsSystem> moves,
              std::shared_ptr<LimitedTimeStarsSystem> time) {
    challenges_ = std::move(challenges);
    moves_ = std::move(moves);
    time_ = std::move(time);
  }
  engine::Task<void> Execute() override;

 private:
  std::shared_ptr<ChallengesLevelProvider> challenges_;
  std::shared_ptr<LimitedMovesStarsSystem> moves_;
  std::shared_ptr<LimitedTimeStarsSystem> time_;
};

// The extra moves or time granted on the current attempt of challenge play, for analytics: reset at each
// level start, not by a restart.
class IReviveCountSystem {
 public:
  virtual ~IReviveCountSystem() = default;
  virtual std::int32_t ReviveUsed() const = 0;
};

class ReviveCountSystem final : public IReviveCountSystem, public engine::IInitializable {
 public:
  explicit ReviveCountSystem(std::shared_ptr<engine::SignalBus> signalBus) : signalBus_(std::move(signalBus)) {}
  void Initialize() override;
  std::int32_t ReviveUsed() const override { return count_; }

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::int32_t count_ = 0;
  std::vector<engine::Subscription> switches_;
  std::vector<engine::Subscription> counting_;
};

}  // namespace Game
