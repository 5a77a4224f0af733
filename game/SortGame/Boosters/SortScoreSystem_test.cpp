/*
 * Plays signals and pours through one shared test rig and reads what the score, step and stage
 * systems publish, store or return. The fixture fills the configuration and initialises the
 * systems before a level is played. The score, step and goal tests then fire `SwitchToSort` first,
 * so that the systems are listening when a level is won or a pour ends.
 */
#include "game/SortGame/Boosters/SortScoreSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/SortGame/Boosters/SortStagedProgressSystem.h"
#include "game/SortGame/Boosters/SortStepCountSystem.h"
#include "game/SortGame/Boosters/testing/BoosterRig.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// The score, the step count and the stage goals: the three level counters the shell reads.
class SortLevelCountersTest : public ::testing::Test {
 protected:
  SortLevelCountersTest() {
    configs_->ScoreSystemConfig.IsEnabled = true;
    configs_->ScoreSystemConfig.SortPointPerCompleteBottle = 10;
    configs_->ScoreSystemConfig.SortPointsPerBlock = 1;
    configs_->StagedProgressConfig.SortStagedProgressStep = 5;
    rank_->PrepareInitial();
    score_.Initialize();
    steps_.Initialize();
    stages_.Initialize();
    // The handler writes into `seen_`, which is declared before `scores_`, so the subscription is
    // destroyed first.
    scores_ = rig_.signals->Subscribe<ScoreUpdated>([this](const ScoreUpdated& s) { seen_.push_back(s.Score); });
  }

  // Six bottles, two of them the level's empty ones.
  void BuildSix() {
    std::vector<Glass> glasses(4, Glass{{1, 1, 1, 1}});
    glasses.resize(6, Glass{{-1, -1, -1, -1}});
    rig_.Build(glasses, 2);
  }

  testing::BoosterRig rig_;
  std::shared_ptr<MordaneConfigs> configs_ = std::make_shared<MordaneConfigs>();
  std::shared_ptr<Corvath::Saves::SaveableServices> saves_ =
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>());
  std::shared_ptr<RankSaver> rank_ = std::make_shared<RankSaver>(saves_, configs_);
  SortScoreSystem score_{configs_, rank_, rig_.levels, rig_.field, rig_.challenges, rig_.signals};
  SortStepCountSystem steps_{rig_.pours, rig_.challenges, rig_.signals};
  std::shared_ptr<LevelProvider> levelProvider_ = testing::LevelProviderParts{}.Make(saves_);
  std::shared_ptr<SortStageProgressSaver> stageSaver_ =
      std::make_shared<SortStageProgressSaver>(saves_, levelProvider_, configs_);
  SortStagedProgressSystem stages_{stageSaver_, configs_, rig_.levels, rig_.challenges, rig_.signals};
  std::vector<int> seen_;
  engine::Subscription scores_;
};

TEST_F(SortLevelCountersTest, TheScoreOfAPlainWin) {
  rig_.signals->Fire<Flow::SwitchToSort>();
  BuildSix();
  rig_.signals->Fire<LevelCompleting>();
  rig_.field->AddEmptyBottle(4);
  rig_.signals->Fire<LevelCompleting>();
  rig_.levels->levelNumber = 2;
  rig_.signals->Fire<LevelCompleting>();
  // With 10 per complete bottle and 1 per block, a bottle of four is worth 14: four of them make
  // 56, and the bottle added afterwards raises the score to 5 x 14 = 70 although it is empty. The
  // same field on level 2 gives 84, which is 6 x 14.
  EXPECT_THAT(seen_, ElementsAre(56, 70, 84));

  // Neither win below may add to `seen_`: the first runs under the debug score settings, the
  // second in a challenge.
  rank_->CurrentSave().UseDebugScoreSystemSettings = true;
  rig_.signals->Fire<LevelCompleting>();
  rank_->CurrentSave().UseDebugScoreSystemSettings = false;
  rig_.challenges->Start({1, 3, false});
  rig_.signals->Fire<Flow::SwitchToSort>();
  rig_.signals->Fire<LevelCompleting>();
  EXPECT_EQ(seen_.size(), 3u);
}

TEST_F(SortLevelCountersTest, StepsCountPoursUntilAWinOrRestart) {
  rig_.signals->Fire<Flow::SwitchToSort>();
  rig_.Build({Glass{{1, 2, 2, 2}}, Glass{{-1, -1, -1, -1}}, Glass{{-1, -1, -1, -1}}});
  rig_.Pour(0, 1);
  rig_.Pour(0, 2);
  EXPECT_EQ(steps_.StepCount(), 2);
  EXPECT_EQ(rig_.store.GetString("local:StoredSortStepCount"), "2");
  rig_.signals->Fire<LevelRestarted>();
  EXPECT_EQ(steps_.StepCount(), 0);
  rig_.Pour(2, 0);
  // Once the player leaves for home a finished pour no longer counts, so the 1 from the pour after
  // the restart stays.
  rig_.signals->Fire<SwitchingToHome>();
  rig_.pours->Raise(SortPourFinished{});
  EXPECT_EQ(steps_.StepCount(), 1);
}

TEST_F(SortLevelCountersTest, StageGoals) {
  rig_.signals->Fire<Flow::SwitchToSort>();
  const auto reached = rig_.Count<StageProgressGoalReached>();
  // From level 1 with step 5 the first goal is 6, so winning level 4 reaches nothing and winning
  // level 5 does.
  static_cast<StageGoals&>(stageSaver_->CurrentSave()) = StageGoalRules::Initial(1, 5);
  rig_.levels->levelNumber = 4;
  rig_.signals->Fire<LevelCompleting>();
  EXPECT_EQ(*reached, 0);
  rig_.levels->levelNumber = 5;
  rig_.signals->Fire<LevelCompleting>();
  EXPECT_EQ(*reached, 1);
  EXPECT_EQ(stages_.CurrentGoal(), 11);
  EXPECT_EQ(stages_.PreviousGoal(), 6);

  // Step 10 counted from level 1 puts the goals at 11, 21 and 31, and level 23 lies between the
  // last two.
  configs_->StagedProgressConfig.SortStagedProgressStep = 10;
  rig_.levels->levelNumber = 23;
  stages_.UpdateSavedStagesData();
  EXPECT_EQ(stages_.PreviousLastReachedGoal(), 11);
  EXPECT_EQ(stages_.CurrentLastReachedGoal(), 21);
  EXPECT_EQ(stages_.CurrentGoal(), 31);
}

TEST_F(SortLevelCountersTest, TheStageRecordStartsAtTheSortLevel) {
  // The provider goes first because the saver builds its first record from the provider's sort
  // level.
  levelProvider_->PrepareInitial();
  stageSaver_->PrepareInitial();
  EXPECT_EQ(stageSaver_->CurrentSave().CurrentGoal, 6);
  EXPECT_EQ(stageSaver_->CurrentSave().StagesStep, 5);
  const Corvath::Saves::Json json = stageSaver_->Serialize();
  EXPECT_EQ(json["CurrentGoal"], 6);
  EXPECT_EQ(json["UseCustomStep"], false);
}

}  // namespace
}  // namespace Game
