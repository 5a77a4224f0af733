#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/async/Task.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/UiEvent.h"
#include "game/Challenges/ChallengesLevelProvider.h"
#include "game/Challenges/Missions/MissionLevel.h"
#include "game/Shared/IGameStatusProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/Views/Buttons/AdButtons.h"
#include "game/SortGame/SortSignals.h"

namespace Game {

// Counts the player's moves against a limit: in a challenge with a moves mission (either mode), and on a
// plain sort level whose data limit the moves. When the limit is used up on a level that is not solved it
// blocks input and offers the revive; a rewarded ad raises the limit.
class LimitedMovesSystem final : public engine::IInitializable {
 public:
  static constexpr const char* Placement = "AdditionalMoves";
  // The wait after the last pour (its cubes have landed) and after the last drop before a revive is offered.
  static constexpr double SortCheckSeconds = 1.0;
  static constexpr double ShapesCheckSeconds = 0.1;

  struct Parts {
    std::shared_ptr<engine::SignalBus> signalBus;
    std::shared_ptr<ChallengesLevelProvider> challenges;
    std::shared_ptr<IGameStatusProvider> status;
    std::shared_ptr<ILevelProvider> levels;
    std::shared_ptr<IMissionLevel> level;
    OptionalAdvertiser advertiser;
  };
  explicit LimitedMovesSystem(Parts parts) : parts_(std::move(parts)) {}
  void Initialize() override;

  std::int32_t MovesCount() const { return movesCount_; }
  std::int32_t MovesLimit() const { return limit_; }
  std::int32_t MovesLeft() const { return limit_ - movesCount_; }
  // Whether a level is being counted.
  bool IsCounting() const { return countingMode_ != GameMode::Undefined; }
  engine::UiEvent<>& MovesUpdated() { return movesUpdated_; }

  // Shows the rewarded ad; a watched one raises the limit by `moves`, fires ReviveUsed and answers true.
  engine::Task<bool> WatchAdToGiveAdditionalMoves(std::int32_t moves);
  std::string AdPlacement() const;

 private:
  bool IsPlainLimitedSort() const;
  void OnLevelStarting();
  void ArmPlainSortLevel();
  void OnLevelRestarting();
  void StartCounting(GameMode mode);
  void StopCounting();
  void OnPour(const RightBottleSelected& tap);
  void OnPiecePlaced();
  void WritePlainMovesLeft();
  bool LevelIsEnding() const;
  void CheckSortLevel();
  void CheckShapesLevel();
  void Updated() { movesUpdated_.Invoke(); }

  Parts parts_;
  std::int32_t movesCount_ = 0;
  std::int32_t limit_ = 0;
  GameMode countingMode_ = GameMode::Undefined;
  engine::UiEvent<> movesUpdated_;
  PendingCheck check_;
  std::vector<engine::Subscription> levelSubscriptions_;
  std::vector<engine::Subscription> countSubscriptions_;
  MissionHook piecePlaced_;
};

}  // namespace Game
