#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/di/Injection.h"
#include "engine/di/Lazy.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Context/Provider.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/analytics/ParameterValue.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/IChallengeBoostServices.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/IGameStatusProvider.h"
#include "game/Shared/LevelProvider.h"
#include "game/Shared/Statistics/LevelTimeProvider.h"

namespace Game {

// What every event family of the main router shares: the analytics facade, the signal bus, the router's own
// state (the last level start reported and whether its end is still to come) and the rules by which many
// events report the screen, the play and the level. A family takes the further services it alone reads in
// its own constructor.
class GameAnalyticsContext {
 public:
  static constexpr std::string_view kNoInfoMode = "no info";
  static constexpr std::string_view kChallengesMode = "Challenges";
  static constexpr std::string_view kTimeAttackMode = "TimeAttack";

  // A mode text and a level number, as the events report where the player is.
  struct PlayPlace {
    std::string Mode;
    std::int32_t Level = 0;
  };

  using Inject =
      engine::Constructor<std::shared_ptr<Corvath::Analytics::IAnalytics>, std::shared_ptr<engine::SignalBus>,
                          std::shared_ptr<LevelProvider>, std::shared_ptr<IGameStatusProvider>,
                          std::shared_ptr<IChallengesLevelProvider>, std::shared_ptr<ITimeAttackLevelProvider>,
                          std::shared_ptr<IChallengesSaver>, std::shared_ptr<MordaneConfigs>,
                          std::shared_ptr<Corvath::Ui::UiBuilder>,
                          engine::Lazy<Corvath::Core::IProvider<LevelTimeProvider>>>;
  GameAnalyticsContext(std::shared_ptr<Corvath::Analytics::IAnalytics> analytics,
                       std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<LevelProvider> levels,
                       std::shared_ptr<IGameStatusProvider> gameStatus,
                       std::shared_ptr<IChallengesLevelProvider> challenges,
                       std::shared_ptr<ITimeAttackLevelProvider> timeAttack,
                       std::shared_ptr<IChallengesSaver> challengesSave, std::shared_ptr<MordaneConfigs> configs,
                       std::shared_ptr<Corvath::Ui::UiBuilder> windows,
                       engine::Lazy<Corvath::Core::IProvider<LevelTimeProvider>> levelTime);

  Corvath::Analytics::IAnalytics& Analytics() const { return *analytics_; }
  engine::SignalBus& Signals() const { return *signals_; }
  LevelProvider& Levels() const { return *levels_; }
  IGameStatusProvider& GameStatus() const { return *gameStatus_; }
  IChallengesLevelProvider& Challenges() const { return *challenges_; }
  ITimeAttackLevelProvider& TimeAttack() const { return *timeAttack_; }
  IChallengesSaver& ChallengesSave() const { return *challengesSave_; }
  const AnalyticsConfig& Milestones() const { return configs_->AnalyticsConfig; }

  // The mode of the last level start reported ("no info" before one) and its level number (-1 before one).
  const std::string& LastPlayedMode() const { return lastPlayedMode_; }
  std::int32_t LastPlayedLevel() const { return lastPlayedLevel_; }
  void SetLastPlayed(std::string mode, std::int32_t level);
  // A level start was reported and its end was not.
  bool IsLevelUncompleted() const { return isLevelUncompleted_; }
  void SetLevelUncompleted(bool uncompleted) { isLevelUncompleted_ = uncompleted; }

  // The challenge being played, when challenges are active and one was started.
  std::optional<ChallengeLevelInfo> ActiveChallenge() const;
  // Challenges are active and the current challenge is a time-attack level.
  bool IsTimeAttackActive() const;
  // The current challenge's number; with none started, that of the last challenge saved, or 0.
  std::int32_t ChallengeLevelNumber() const;
  // Whether the game status is that of a won level.
  bool IsLevelCompletedStatus() const;

  // The play time of the current (or last) level; 0 while no game scene has registered its clock.
  float LevelTime() const;

  // "placement" "home" while the home window is shown; otherwise "placement" "level", then "level" and "mode"
  // of the time attack, the challenge or the mode's level.
  void AddScreenContext(Corvath::Analytics::Parameters& parameters) const;
  // The mode's name and its built level, or the time attack's or the challenge's.
  PlayPlace GetPlayContext() const;
  // "mode" the last played mode, then "level" its level number.
  void AddLastPlayedContext(Corvath::Analytics::Parameters& parameters) const;
  // The level number of a mode as the events report it: the time-attack level, the highest completed
  // challenge (1 when none), the mode's saved level, or -1 for any other text; one less while the status is
  // that of a won level.
  std::int32_t GetLevelInfo(std::string_view mode) const;

  // The tail of an attribution event name for an ad placement.
  static std::string AttributionSuffix(std::string_view placement);
  // A level number or session count listed in the "analytics" configuration for an event of its own.
  bool IsMilestoneLevel(std::int32_t levelNumber) const;
  bool IsMilestoneSession(std::int32_t sessionsCount) const;

 private:
  std::int32_t HighestCompletedChallenge() const;

  std::shared_ptr<Corvath::Analytics::IAnalytics> analytics_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<LevelProvider> levels_;
  std::shared_ptr<IGameStatusProvider> gameStatus_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<ITimeAttackLevelProvider> timeAttack_;
  std::shared_ptr<IChallengesSaver> challengesSave_;
  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
  engine::Lazy<Corvath::Core::IProvider<LevelTimeProvider>> levelTime_;

  std::string lastPlayedMode_{kNoInfoMode};
  std::int32_t lastPlayedLevel_ = -1;
  bool isLevelUncompleted_ = false;
};

}  // namespace Game
