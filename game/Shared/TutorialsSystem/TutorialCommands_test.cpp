#include "game/Shared/TutorialsSystem/TutorialCommands.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "framework/AsyncTools/AsyncTools.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/testing/TestLevelParts.h"

namespace Game {
namespace {

using Corvath::Saves::testing::CountingScheduler;
using Corvath::Saves::testing::DetachedServices;

class CountingTutorial final : public IGameStartTutorial, public IHomePageTutorial {
 public:
  void Activate() override { ++activated; }
  void Deactivate() override {}
  int activated = 0;
};

struct StartCase {
  const char* name;
  bool passed;
  int sortLevel;
  int shapesLevel;
  int timeAttackLevel;
  bool enabled;
  bool showsTutorial;
};

class TryShowGameStartTutorialTest : public ::testing::TestWithParam<StartCase> {
 protected:
  TryShowGameStartTutorialTest() {
    signals_->DeclareSignal<EnableButtons>();
    enabled_ = signals_->Subscribe<EnableButtons>([this] { ++enableButtons_; });
    levels_->PrepareInitial();
  }

  testing::LevelProviderParts parts_;
  std::shared_ptr<engine::SignalBus> signals_ = parts_.signals;
  std::shared_ptr<CountingScheduler> scheduler_ = std::make_shared<CountingScheduler>();
  std::shared_ptr<LevelProvider> levels_ = parts_.Make(DetachedServices(scheduler_));
  std::shared_ptr<MordaneTutorialsDataSaver> saver_ = std::make_shared<MordaneTutorialsDataSaver>(DetachedServices(scheduler_));
  std::shared_ptr<MordaneConfigs> configs_ = std::make_shared<MordaneConfigs>();
  std::shared_ptr<CountingTutorial> tutorial_ = std::make_shared<CountingTutorial>();
  engine::Subscription enabled_;
  int enableButtons_ = 0;
};

TEST_P(TryShowGameStartTutorialTest, OnlyANewPlayerWithTheSwitchOnGetsTheTutorial) {
  const StartCase& test = GetParam();
  saver_->Record().IsGameStartTutorialPassed = test.passed;
  levels_->CurrentSortLevelNumber().SetTo(test.sortLevel);
  levels_->CurrentMordaneLevelNumber().SetTo(test.shapesLevel);
  parts_.challenges->timeAttackLevel = test.timeAttackLevel;
  configs_->TutorialsConfig.homePageTutorialConfig.isGameStartTutorialEnabled = test.enabled;
  TryShowGameStartTutorialCommand command(saver_, levels_, parts_.challenges, configs_, signals_, tutorial_);
  auto done = command.Execute();
  ASSERT_TRUE(done.IsDone());
  EXPECT_EQ(tutorial_->activated, test.showsTutorial ? 1 : 0);
  EXPECT_EQ(enableButtons_, test.showsTutorial ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Players, TryShowGameStartTutorialTest,
                         ::testing::Values(StartCase{"NewPlayer", false, 1, 1, 1, true, true},
                                           StartCase{"Passed", true, 1, 1, 1, true, false},
                                           StartCase{"Sort2", false, 2, 1, 1, true, false},
                                           StartCase{"Shapes2", false, 1, 2, 1, true, false},
                                           StartCase{"TimeAttack2", false, 1, 1, 2, true, false},
                                           StartCase{"SwitchOff", false, 1, 1, 1, false, false}),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST(ShowHomePageTutorialCommandTest, ActivatesTheTutorialAfterATenthOfASecond) {
  engine::testing::TestEngine engine;
  Corvath::Utils::AsyncTools::Initialize();
  auto tutorial = std::make_shared<CountingTutorial>();
  ShowHomePageTutorialCommand command(tutorial);
  auto done = command.Execute();
  engine.Seconds(0.05);
  EXPECT_EQ(tutorial->activated, 0);
  engine.Seconds(0.1);
  EXPECT_TRUE(done.IsDone());
  EXPECT_EQ(tutorial->activated, 1);
}

}  // namespace
}  // namespace Game
