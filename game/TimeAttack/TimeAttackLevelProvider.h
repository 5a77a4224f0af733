#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ITimeAttackAttempts.h"
#include "game/TimeAttack/TimeAttackSaver.h"

namespace Game {

// The saved time-attack level number and its attempts, read all over the game. A won level's Next and the
// debug jump zero the attempts.
class TimeAttackLevelProvider final : public ITimeAttackLevelProvider,
                                      public ITimeAttackAttempts,
                                      public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<TimeAttackSaver>,
                                     std::shared_ptr<IChallengesLevelProvider>>;
  TimeAttackLevelProvider(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<TimeAttackSaver> saver,
                          std::shared_ptr<IChallengesLevelProvider> challenges)
      : signalBus_(std::move(signalBus)), saver_(std::move(saver)), challenges_(std::move(challenges)) {}

  void Initialize() override;

  std::int32_t CurrentLevel() const override { return saver_->CurrentSave().CurrentLevel; }
  // Sets the level (no range check) and zeroes its extra-time ads, even for the same number.
  void MoveTo(std::int32_t level);
  void MoveToNext() { MoveTo(CurrentLevel() + 1); }
  bool IsTutorialLevel() const { return CurrentLevel() < 2; }
  void ResetAttempts();

  bool IsTimeAttackRunning() const override;
  void AddAttempt() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<TimeAttackSaver> saver_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  engine::Subscription levelCompleted_;
  engine::Subscription moveToLevel_;
};

// Whether a time-attack level is being played: challenge play is on and its current record is a time-attack
// one (no current record: not).
bool IsTimeAttackPlaying(const IChallengesLevelProvider& challenges);

}  // namespace Game
