/*
 * Works out the points of a completed sort level and announces them. LevelCompleting leads through
 * OnLevelCompleting, which checks the switch, to CountScore, which stores the result of
 * LevelPoints and tells both kinds of listeners.
 */
#include "game/SortGame/Boosters/SortScoreSystem.h"

#include "game/Shared/ShellSignals.h"
#include "game/SortGame/Rules/SortScoreRules.h"

namespace Game {

SortScoreSystem::SortScoreSystem(std::shared_ptr<MordaneConfigs> configs, std::shared_ptr<RankSaver> rank,
                                 std::shared_ptr<ILevelProvider> levels, std::shared_ptr<ISortLevelField> field,
                                 std::shared_ptr<const IChallengesLevelProvider> challenges,
                                 std::shared_ptr<engine::SignalBus> signalBus)
    : configs_(std::move(configs)),
      rank_(std::move(rank)),
      levels_(std::move(levels)),
      field_(std::move(field)),
      challenges_(std::move(challenges)),
      signalBus_(std::move(signalBus)) {}

void SortScoreSystem::Initialize() {
  play_.Follow<Flow::SwitchToMordane, SwitchingToHome, Flow::SwitchToJigsawGallery, Flow::SwitchToDailyChallenges>(
      *signalBus_, challenges_, true, [this](std::vector<engine::Subscription>& subscriptions) {
        // The subscription goes into the list of play_, which holds it only while the sort mode is
        // played.
        subscriptions.push_back(signalBus_->Subscribe<LevelCompleting>([this] { OnLevelCompleting(); }));
      });
}

void SortScoreSystem::OnLevelCompleting() {
  if (IsActive()) CountScore();
}

std::int32_t SortScoreSystem::LevelPoints() const {
  if (!field_->HasLevel()) return 0;
  const ScoreSystemConfig& config = configs_->ScoreSystemConfig;
  // The empty bottles come from the level's content, the bottle count from the field as it stands
  // now.
  return SortScoreRules::Score({config.SortPointPerCompleteBottle, config.SortPointsPerBlock},
                               levels_->CurrentLevelNumber(), field_->Content().EmptyBottles, field_->Field().BottleCount());
}

void SortScoreSystem::CountScore() {
  // Without this check a missing level would replace the stored score with 0 and announce it.
  if (!field_->HasLevel()) return;
  // Replaces the old score, adding nothing to it, and is set before both announcements so that
  // listeners reading Score() get the new value.
  score_ = LevelPoints();
  signalBus_->Fire(ScoreUpdated{score_});
  scoreChanged_.Raise({});
}

}  // namespace Game
