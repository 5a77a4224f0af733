/*
 * Scores a shapes level when it completes. Initialize has to run first, as it registers the
 * LevelCompleting handler through play_. While the score system is active, that handler calls
 * CountScore, which stores the points from LevelPoints and announces them by signal and by event.
 */
#include "game/ShapesGame/Score/MordaneScoreSystem.h"

#include "engine/core/Log.h"
#include "game/Shared/ShellSignals.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/ShapesGame/Rules/MordaneScoreRules.h"

namespace Game::Shapes {

MordaneScoreSystem::MordaneScoreSystem(std::shared_ptr<engine::SignalBus> signalBus,
                                       std::shared_ptr<ILevelViewProvider<MordaneLevel>> view,
                                       std::shared_ptr<MordaneConfigs> configs,
                                       std::shared_ptr<IChallengesLevelProvider> challenges,
                                       std::shared_ptr<RankSaver> rank)
    : signalBus_(std::move(signalBus)),
      view_(std::move(view)),
      configs_(std::move(configs)),
      challenges_(std::move(challenges)),
      rank_(std::move(rank)) {}

void MordaneScoreSystem::Initialize() {
  play_.Follow<Flow::SwitchToSort, Flow::SwitchToJigsawGallery, SwitchingToHome>(
      *signalBus_, challenges_, true, [this](std::vector<engine::Subscription>& subscriptions) {
        subscriptions.push_back(signalBus_->Subscribe<LevelCompleting>([this] { OnLevelCompleting(); }));
      });
}

void MordaneScoreSystem::OnLevelCompleting() {
  if (IsActive()) CountScore();
}

// `LevelCompleting` comes before the level empties its piece list, so every piece counts.
std::int32_t MordaneScoreSystem::LevelPoints() const {
  std::vector<std::int64_t> cubes;
  // Without a level the list stays empty; otherwise it holds one cube count per piece.
  if (const MordaneLevel* level = view_->Level()) {
    for (const Figure* figure : level->Figures()) cubes.push_back(static_cast<std::int64_t>(figure->Cubes().size()));
  }
  return MordaneScoreRules::LevelScore(configs_->ScoreSystemConfig.MordanePointsPerBlock, cubes);
}

void MordaneScoreSystem::CountScore() {
  // The score is replaced, not added to, and is stored before the signal and the event go out, so
  // a listener that calls Score() already reads the new value.
  score_ = LevelPoints();
  signalBus_->Fire(ScoreUpdated{score_});
  scoreChanged_.Invoke();
  engine::Log::Info("Score: " + std::to_string(score_));
}

}  // namespace Game::Shapes
