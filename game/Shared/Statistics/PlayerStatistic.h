#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/EnumNames.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Context/Provider.h"
#include "game/Shared/Statistics/LevelTimeProvider.h"

namespace Game {

enum class LevelStartType : std::int32_t { New = 0, Continue = 1 };

// How the current level was entered and the play time of this run of the app, for analytics. Not saved.
class IPlayerStatistic {
 public:
  virtual ~IPlayerStatistic() = default;
  virtual float TotalGameTime() const = 0;
  virtual void SetTotalGameTime(float time) = 0;
  virtual LevelStartType GetLevelStartType() const = 0;
  virtual void SetLevelStartType(LevelStartType type) = 0;
};

class PlayerStatistic final : public IPlayerStatistic, public engine::IInitializable {
 public:
  // The level clock is read when a revive comes, from whichever game scene holds it then.
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>,
                                     std::shared_ptr<Corvath::Core::IProvider<LevelTimeProvider>>>;
  PlayerStatistic(std::shared_ptr<engine::SignalBus> signalBus,
                  std::shared_ptr<Corvath::Core::IProvider<LevelTimeProvider>> levelTime)
      : signalBus_(std::move(signalBus)), levelTime_(std::move(levelTime)) {}

  // A revive takes back the level time that the level's end added: it is added again, whole, at its next end.
  void Initialize() override;

  float TotalGameTime() const override { return totalGameTime_; }
  void SetTotalGameTime(float time) override { totalGameTime_ = time; }
  LevelStartType GetLevelStartType() const override { return levelStartType_; }
  void SetLevelStartType(LevelStartType type) override { levelStartType_ = type; }

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Core::IProvider<LevelTimeProvider>> levelTime_;
  float totalGameTime_ = 0;
  LevelStartType levelStartType_ = LevelStartType::New;
  engine::Subscription revive_;
};

// Marks the level start as new when the in-progress save is switched off.
class SetNewLevelStartTypeInStatistic final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<IPlayerStatistic>, std::shared_ptr<engine::SignalBus>>;
  SetNewLevelStartTypeInStatistic(std::shared_ptr<IPlayerStatistic> statistic,
                                  std::shared_ptr<engine::SignalBus> signalBus)
      : statistic_(std::move(statistic)), signalBus_(std::move(signalBus)) {}

  void Initialize() override;

 private:
  std::shared_ptr<IPlayerStatistic> statistic_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::Subscription switchOffSaves_;
};

}  // namespace Game

MORDANE_ENUM_NAMES(Game::LevelStartType, {Game::LevelStartType::New, "New"},
                   {Game::LevelStartType::Continue, "Continue"});
