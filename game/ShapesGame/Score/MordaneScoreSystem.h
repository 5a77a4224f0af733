#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/UiEvent.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/IScoreSystem.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/Shared/ModePlaySubscriptions.h"
#include "game/Shared/Rank/RankSaver.h"
#include "game/Shared/IBottleSkinGiftProgress.h"

namespace Game::Shapes {

class MordaneLevel;

// The points a won (or skipped) plain shapes level earns for the rank: every cube of its pieces times the
// configured points per block. Challenge levels earn none.
class MordaneScoreSystem final : public IScoreSystem, public IModeLevelPoints, public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<ILevelViewProvider<MordaneLevel>>,
                                     std::shared_ptr<MordaneConfigs>, std::shared_ptr<IChallengesLevelProvider>,
                                     std::shared_ptr<RankSaver>>;
  MordaneScoreSystem(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ILevelViewProvider<MordaneLevel>> view,
                     std::shared_ptr<MordaneConfigs> configs, std::shared_ptr<IChallengesLevelProvider> challenges,
                     std::shared_ptr<RankSaver> rank);
  void Initialize() override;

  // The rank save's debug switch, when set, over the configuration's.
  bool IsActive() const override { return RankSwitches::IsScoreSystemActive(rank_->CurrentSave(), *configs_); }
  std::int32_t Score() const override { return score_; }
  void SetScore(std::int32_t score) override { score_ = score; }
  void OnLevelCompleting() override;
  void CountScore() override;
  GameMode PointsMode() const override { return GameMode::Mordane; }
  // The current level's points, whether or not the score system is on.
  std::int32_t LevelPoints() const override;
  engine::UiEvent<>& OnScoreChanged() { return scoreChanged_; }

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ILevelViewProvider<MordaneLevel>> view_;
  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<RankSaver> rank_;
  std::int32_t score_ = 0;
  engine::UiEvent<> scoreChanged_;
  ModePlaySubscriptions<Flow::SwitchToMordane> play_;
};

}  // namespace Game::Shapes
