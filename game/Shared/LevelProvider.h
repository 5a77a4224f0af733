#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/saves/SaveableComponent.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelBuilder.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/LevelSave.h"
#include "game/Shared/SneakyInt.h"

namespace Game {

// Keeps one level counter per mode, the current mode and its built level, and saves them as "LevelSave".
// While a challenge is active it builds the challenge's level without storing its number.
class LevelProvider final : public Corvath::Saves::SaveableComponent<LevelSave>, public ILevelProvider {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>, std::shared_ptr<ILevelBuilder>,
                                     std::shared_ptr<engine::SignalBus>, std::shared_ptr<IChallengesLevelProvider>,
                                     std::shared_ptr<ITimeAttackLevelProvider>>;
  LevelProvider(std::shared_ptr<Corvath::Saves::SaveableServices> saves, std::shared_ptr<ILevelBuilder> levelBuilder,
                std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IChallengesLevelProvider> challenges,
                std::shared_ptr<ITimeAttackLevelProvider> timeAttack);

  // Enrols the record, then follows the mode switches and level completions.
  void Initialize() override;

  std::int32_t CurrentLevelNumber() override;
  std::shared_ptr<Level> CurrentLevel() const override { return currentLevel_; }
  void MoveToNext() override;
  void MoveTo(std::int32_t levelNumber) override;
  std::shared_ptr<Level> GetLevelByNumber(std::int32_t levelNumber) override;
  bool IsTutorialLevel() override;
  std::int32_t TutorialLevelsCount() const override;
  GameMode CurrentMode() const override { return currentMode_; }
  std::int32_t MordaneAttemptsCount() const override { return mordaneAttemptsCount_; }
  void SetMordaneAttemptsCount(std::int32_t count) override { mordaneAttemptsCount_ = count; }
  std::int32_t SortAttemptsCount() const override { return sortAttemptsCount_; }
  void SetSortAttemptsCount(std::int32_t count) override { sortAttemptsCount_ = count; }
  std::int32_t CurrentSessionPlayedLevelsCount() const override { return currentSessionPlayedLevelsCount_; }

  // Each mode's own current level number (the next one to play).
  SneakyInt& CurrentMordaneLevelNumber() { return currentMordaneLevelNumber_; }
  SneakyInt& CurrentSortLevelNumber() { return currentSortLevelNumber_; }

  // Rebuilds the current level for the challenge being set up; the challenges feature subscribes it to
  // PrepareChallengeLevel.
  void PrepareChallengeLevel();

  LevelSave Serialize() override;
  // A saved level that cannot be built any more keeps the saved numbers and mode: the failure is logged
  // and the level is built at the next mode switch.
  void Deserialize(const LevelSave& save, Corvath::Saves::UtcTime lastSaveTime) override;

 protected:
  LevelSave PrepareInitialSave() override { return LevelSave{}; }

 private:
  bool IsChallengeActive() const { return challenges_->Active(); }
  void SwitchTo(GameMode mode);
  void ResetAttempts();

  std::shared_ptr<ILevelBuilder> levelBuilder_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<ITimeAttackLevelProvider> timeAttack_;
  SneakyInt currentMordaneLevelNumber_;
  SneakyInt currentSortLevelNumber_;
  std::int32_t mordaneAttemptsCount_ = 0;
  std::int32_t sortAttemptsCount_ = 0;
  std::int32_t currentSessionPlayedLevelsCount_ = 0;
  std::shared_ptr<Level> currentLevel_;
  GameMode currentMode_ = GameMode::Mordane;
  engine::Subscription switchToMordane_;
  engine::Subscription switchToSort_;
  engine::Subscription levelCompleted_;
};

}  // namespace Game
