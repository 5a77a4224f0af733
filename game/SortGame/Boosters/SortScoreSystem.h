#pragma once

#include <memory>

#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/BoosterEvent.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/IScoreSystem.h"
#include "game/Shared/Rank/RankSaver.h"
#include "game/SortGame/Boosters/ISortLevelField.h"
#include "game/SortGame/Boosters/SortPlaySubscriptions.h"
#include "game/Shared/IBottleSkinGiftProgress.h"

namespace Game {

struct ScoreChanged {};

// The points a won plain sort level earns for the rank; challenge and time-attack wins earn none.
class SortScoreSystem final : public IScoreSystem, public IModeLevelPoints, public engine::IInitializable {
 public:
  SortScoreSystem(std::shared_ptr<MordaneConfigs> configs, std::shared_ptr<RankSaver> rank,
                  std::shared_ptr<ILevelProvider> levels, std::shared_ptr<ISortLevelField> field,
                  std::shared_ptr<const IChallengesLevelProvider> challenges,
                  std::shared_ptr<engine::SignalBus> signalBus);
  void Initialize() override;

  // The rank save's debug switch, when set, over the configuration's.
  bool IsActive() const override { return RankSwitches::IsScoreSystemActive(rank_->CurrentSave(), *configs_); }
  std::int32_t Score() const override { return score_; }
  void SetScore(std::int32_t score) override { score_ = score; }
  void OnLevelCompleting() override;
  void CountScore() override;
  GameMode PointsMode() const override { return GameMode::Sort; }
  // The current level's points, whether or not the score system is on; 0 without a level.
  std::int32_t LevelPoints() const override;
  [[nodiscard]] engine::Subscription OnScoreChanged(std::function<void(const ScoreChanged&)> handler) {
    return scoreChanged_.Subscribe(std::move(handler));
  }

 private:
  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<RankSaver> rank_;
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<ISortLevelField> field_;
  std::shared_ptr<const IChallengesLevelProvider> challenges_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::int32_t score_ = 0;
  BoosterEvent<ScoreChanged> scoreChanged_;
  SortPlaySubscriptions play_;
};

}  // namespace Game
