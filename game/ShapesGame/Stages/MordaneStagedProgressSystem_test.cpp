/*
 * Checks the stage goals through their whole path: level counter and signals in, saved record and
 * goal signal out. The fixture wires a real level provider, saver and system to a save service
 * that only counts its requests. Tests set the level, then either fire LevelCompleting or call
 * UpdateSavedStagesData, and compare the four goals.
 */
#include "game/ShapesGame/Stages/MordaneStagedProgressSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/testing/TestLevelParts.h"

namespace Game::Shapes {
namespace {

using ::testing::ElementsAre;

// The order is previous reached, previous goal, current reached, current goal, and every expected
// list below follows it.
std::vector<int> Goals(const IStagedProgressSystem& stages) {
  return {stages.PreviousLastReachedGoal(), stages.PreviousGoal(), stages.CurrentLastReachedGoal(),
          stages.CurrentGoal()};
}

// The shapes stage goals over a real level provider and a detached save file.
class MordaneStagedProgressTest : public ::testing::Test {
 protected:
  MordaneStagedProgressTest() {
    configs_->StagedProgressConfig.MordaneStagedProgressStep = 5;
    // Differs from the shapes step, so reading the sort mode's value by mistake would give other
    // goals.
    configs_->StagedProgressConfig.SortStagedProgressStep = 3;
    signals_->DeclareSignal<LevelCompleting>();
    signals_->DeclareSignal<StageProgressGoalReached>();
    signals_->DeclareSignal<Flow::SwitchToJigsawGallery>();
    signals_->DeclareSignal<SwitchingToHome>();
    levels_->PrepareInitial();
    stages_.Initialize();
    reached_ = signals_->Subscribe<StageProgressGoalReached>([this] { ++reachedCount_; });
  }
  void AtShapesLevel(int number) { levels_->CurrentMordaneLevelNumber().SetTo(number); }

  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> scheduler_ =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  std::shared_ptr<Corvath::Saves::SaveableServices> saves_ = Corvath::Saves::testing::DetachedServices(scheduler_);
  std::shared_ptr<MordaneConfigs> configs_ = std::make_shared<MordaneConfigs>();
  Game::testing::LevelProviderParts parts_;
  std::shared_ptr<engine::SignalBus> signals_ = parts_.signals;
  std::shared_ptr<LevelProvider> levels_ = parts_.Make(saves_);
  // Members are built in this order: the saver needs the save services, levels and config above
  // it, and the system below needs the saver.
  std::shared_ptr<MordaneStageProgressSaver> saver_ = std::make_shared<MordaneStageProgressSaver>(saves_, levels_, configs_);
  MordaneStagedProgressSystem stages_{saver_, levels_, signals_};
  int reachedCount_ = 0;
  engine::Subscription reached_;
};

TEST_F(MordaneStagedProgressTest, TheGoalsAreLaidOutAgainWhenTheStepChanged) {
  struct Case {
    int step;
    int level;
    std::vector<int> goals;
  };
  // Goals stand at 1 plus a multiple of the step. With step 5 they are 1, 6, 11 and 16, so level
  // 12 lies between 11 and 16 and the pair before it is 6 and 11. With step 0 they all stay at 1.
  for (const Case& c : {Case{5, 12, {6, 11, 11, 16}}, Case{5, 3, {1, 1, 1, 6}}, Case{0, 12, {1, 1, 1, 1}},
                        Case{10, 23, {11, 21, 21, 31}}}) {
    SCOPED_TRACE(::testing::Message() << "step " << c.step << ", level " << c.level);
    saver_->CurrentSave() = {};
    // Stores a step that differs from the case's own, because an equal one would make the update
    // do nothing.
    saver_->CurrentSave().StagesStep = c.step == 5 ? 4 : 5;
    configs_->StagedProgressConfig.MordaneStagedProgressStep = c.step;
    AtShapesLevel(c.level);
    stages_.UpdateSavedStagesData();
    EXPECT_EQ(Goals(stages_), c.goals);
    EXPECT_EQ(saver_->CurrentSave().StagesStep, c.step);
  }
  // The same step again changes nothing and saves nothing.
  const int saves = scheduler_->requests;
  // A new layout at level 40 would give 21, 31, 31, 41, so the old goals below prove that a level
  // change alone does not trigger one.
  AtShapesLevel(40);
  stages_.UpdateSavedStagesData();
  EXPECT_EQ(Goals(stages_), (std::vector<int>{11, 21, 21, 31}));
  EXPECT_EQ(scheduler_->requests, saves);
}

TEST_F(MordaneStagedProgressTest, AFreshRecordStartsAtTheShapesLevelWithStepFive) {
  AtShapesLevel(1);
  saver_->PrepareInitial();
  EXPECT_EQ(Goals(stages_), (std::vector<int>{1, 1, 1, 6}));
  EXPECT_EQ(saver_->CurrentSave().StagesStep, 5);
  stages_.UpdateSavedStagesData();
  EXPECT_EQ(Goals(stages_), (std::vector<int>{1, 1, 1, 6}));

  configs_->StagedProgressConfig.MordaneStagedProgressStep = 10;
  saver_->PrepareInitial();
  // A fresh record holds step 5 even with 10 configured. The update then sees the difference and
  // moves the next goal from 6 to 11.
  EXPECT_EQ(saver_->CurrentSave().StagesStep, 5);
  stages_.UpdateSavedStagesData();
  EXPECT_EQ(Goals(stages_), (std::vector<int>{1, 1, 1, 11}));
  const Corvath::Saves::Json json = saver_->Serialize();
  EXPECT_EQ(json["CurrentGoal"], 11);
  EXPECT_EQ(json["StagesStep"], 10);
}

TEST_F(MordaneStagedProgressTest, WinningTheLevelBeforeTheGoalReachesItInTheShapesModeOnly) {
  AtShapesLevel(1);
  saver_->PrepareInitial();
  AtShapesLevel(5);
  // Level 5 is the one before goal 6, but the shapes mode has not been entered yet, so this win
  // must not count.
  signals_->Fire<LevelCompleting>();
  EXPECT_EQ(reachedCount_, 0);

  signals_->Fire<Flow::SwitchToMordane>();
  const int saves = scheduler_->requests;
  signals_->Fire<LevelCompleting>();
  EXPECT_EQ(reachedCount_, 1);
  EXPECT_EQ(Goals(stages_), (std::vector<int>{1, 6, 6, 11}));
  EXPECT_EQ(scheduler_->requests, saves + 1);
  // The next goal is now 11, so only a win at level 10 would reach it and this one changes
  // nothing.
  AtShapesLevel(6);
  signals_->Fire<LevelCompleting>();
  EXPECT_EQ(reachedCount_, 1);
  EXPECT_EQ(Goals(stages_), (std::vector<int>{1, 6, 6, 11}));

  // The debug panel's step moves the next goal on by its own step.
  saver_->CurrentSave().UseCustomStep = true;
  // The win at level 10 reaches goal 11, and the next goal becomes 11 + 2 = 13 in place of 16.
  saver_->CurrentSave().CustomStep = 2;
  AtShapesLevel(10);
  signals_->Fire<LevelCompleting>();
  EXPECT_EQ(Goals(stages_), (std::vector<int>{6, 11, 11, 13}));
}

TEST_F(MordaneStagedProgressTest, AStoredRecordWithoutAStepLoadsWithFive) {
  MordaneStageProgressSave stored;
  stored.CurrentGoal = 16;
  // Deserialize replaces a step of 0 with the default and keeps the stored goals as they are.
  saver_->Deserialize(stored, {});
  EXPECT_EQ(saver_->CurrentSave().StagesStep, 5);
  EXPECT_EQ(stages_.CurrentGoal(), 16);
}

}  // namespace
}  // namespace Game::Shapes
