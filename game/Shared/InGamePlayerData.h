#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/IGameStatusProvider.h"
#include "game/Shared/LevelProvider.h"

namespace Game {

// Which mode and level were played last (for analytics), and the overall level number. Nothing of it is
// saved.
class InGamePlayerData final : public engine::IInitializable {
 public:
  static constexpr const char* ChallengesMode = "Challenges";
  static constexpr const char* TimeAttackMode = "TimeAttack";

  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<LevelProvider>,
                                     std::shared_ptr<IChallengesLevelProvider>, std::shared_ptr<IGameStatusProvider>,
                                     std::shared_ptr<ITimeAttackLevelProvider>>;
  InGamePlayerData(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<LevelProvider> levelProvider,
                   std::shared_ptr<IChallengesLevelProvider> challenges, std::shared_ptr<IGameStatusProvider> gameStatus,
                   std::shared_ptr<ITimeAttackLevelProvider> timeAttack);

  // Follows the level starts, completions and failures.
  void Initialize() override;

  // "AppStart" until a level is played; then "Challenges", "TimeAttack" or the mode's name.
  const std::string& LastPlayedMode() const { return lastPlayedMode_; }
  std::int32_t LastPlayedLevelNum() const { return lastPlayedLevelNum_; }
  // The levels passed in all modes and the time attack together: 0 for a new player.
  std::int32_t GetOverallLevelNum();

  // Handlers of the challenge signals, subscribed by the challenges and time-attack features.
  void OnChallengeCompleted();
  // Before the time attack advances its level, so its current level is the one just won.
  void OnTimeAttackLevelCompleting();

 private:
  void RecordPlayedLevel();
  void Record(std::string mode, std::int32_t levelNumber);

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<LevelProvider> levelProvider_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<IGameStatusProvider> gameStatus_;
  std::shared_ptr<ITimeAttackLevelProvider> timeAttack_;
  std::string lastPlayedMode_ = "AppStart";
  std::int32_t lastPlayedLevelNum_ = -1;
  engine::Subscription levelStarted_;
  engine::Subscription levelCompleting_;
  engine::Subscription levelFailing_;
};

}  // namespace Game
