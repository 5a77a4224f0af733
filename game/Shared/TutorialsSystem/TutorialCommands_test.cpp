#include "game/Shared/TutorialsSystem/TutorialCommands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "framework/AsyncTools/AsyncTools.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/TutorialsSystem/testing/HomeTutorialsApp.h"
#include "game/Shared/testing/TestLevelParts.h"

namespace Game {
namespace {

using Corvath::Saves::testing::CountingScheduler;
using Corvath::Saves::testing::DetachedServices;
using ::testing::ElementsAre;

// Implements both tutorial interfaces, so one class serves both commands; it counts activations
// and opens nothing.
class CountingTutorial final : public IGameStartTutorial, public IHomePageTutorial {
 public:
  void Activate() override { ++activated; }
  void Deactivate() override {}
  int activated = 0;
};

// One player's state and the expected outcome. shapesLevel feeds CurrentMordaneLevelNumber.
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
    // The signal is declared before anyone subscribes to it, and the subscription is kept in a
    // member so that it lasts for the whole test.
    enabled_ = signals_->Subscribe<EnableButtons>([this] { ++enableButtons_; });
    levels_->PrepareInitial();
    // With the home window hidden the command would always choose the buttons, and no row could
    // show the tutorial.
    app_.OpenHome();
  }

  testing::HomeTutorialsApp app_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_ = app_.Container().Resolve<Corvath::Ui::UiBuilder>();
  testing::LevelProviderParts parts_;
  // Taken from parts_, so the members from here on rely on the declaration order: parts_ must come
  // before signals_ and levels_, and scheduler_ before the two that save through it.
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
  TryShowGameStartTutorialCommand command(saver_, levels_, parts_.challenges, configs_, signals_, tutorial_, windows_);
  auto done = command.Execute();
  // No engine time has passed: this command awaits nothing, so it must be finished as soon as
  // Execute returns.
  ASSERT_TRUE(done.IsDone());
  // Exactly one of the two outcomes happens. Both at once would free the buttons under the
  // tutorial, and neither would leave them switched off.
  EXPECT_EQ(tutorial_->activated, test.showsTutorial ? 1 : 0);
  EXPECT_EQ(enableButtons_, test.showsTutorial ? 0 : 1);
}

// Each row after NewPlayer changes a single value of it, so a failing row points at one condition.
// Sort2, for example, differs only in sortLevel being 2, which is enough for HasProgress.
INSTANTIATE_TEST_SUITE_P(Players, TryShowGameStartTutorialTest,
                         ::testing::Values(StartCase{"NewPlayer", false, 1, 1, 1, true, true},
                                           StartCase{"Passed", true, 1, 1, 1, true, false},
                                           StartCase{"Sort2", false, 2, 1, 1, true, false},
                                           StartCase{"Shapes2", false, 1, 2, 1, true, false},
                                           StartCase{"TimeAttack2", false, 1, 1, 2, true, false},
                                           StartCase{"SwitchOff", false, 1, 1, 1, false, false}),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// The home buttons work until the start-up gate closes them: a player may have tapped into a level first.
// From that tap on the home window is hidden, also while the level still loads (the game status is still
// the initial one then).
TEST(TryShowGameStartTutorialOrderTest, TheGateOpeningAfterTheHomeWasLeftShowsNoTutorialWindowAndTheHomeStillDoes) {
  // The two passes differ only in whether the home window is shown; the second proves that the
  // first finds no tutorial because of the hidden window and not for some other reason.
  for (const bool homeShown : {false, true}) {
    testing::HomeTutorialsApp app;
    app.OpenHome(homeShown);
    engine::DiContainer& c = app.Container();
    TryShowGameStartTutorialCommand command(app.saver, app.levelProvider, app.levels.challenges, app.configs,
                                            c.Resolve<engine::SignalBus>(), c.Resolve<IGameStartTutorial>(),
                                            c.Resolve<Corvath::Ui::UiBuilder>());
    auto done = command.Execute();
    // Gives a window time to open, so that its absence in the hidden case means something.
    app.Seconds(1);
    ASSERT_TRUE(done.IsDone());
    const auto* view = app.Windows().FindWindow<GameStartTutorialView>();
    if (homeShown) {
      EXPECT_NE(view, nullptr);
      // The full trace is compared, so an EnableButtons next to the tutorial would fail here.
      EXPECT_THAT(app.Trace(), ElementsAre("DisableButtons", "DisableButtons", "GameStartTutorialStarted"));
    } else {
      EXPECT_EQ(view, nullptr);
      EXPECT_THAT(app.Trace(), ElementsAre("EnableButtons"));
      // The hidden case must not block input either, since the player is already on the way into a
      // level.
      EXPECT_EQ(app.input->disabled, 0);
    }
  }
}

TEST(ShowHomePageTutorialCommandTest, ActivatesTheTutorialAfterATenthOfASecond) {
  engine::testing::TestEngine engine;
  Corvath::Utils::AsyncTools::Initialize();
  auto tutorial = std::make_shared<CountingTutorial>();
  ShowHomePageTutorialCommand command(tutorial);
  auto done = command.Execute();
  // Half of the 0.1 second delay has passed, so nothing may have happened yet; the next step
  // brings the total to 0.15 seconds, safely beyond it.
  engine.Seconds(0.05);
  EXPECT_EQ(tutorial->activated, 0);
  engine.Seconds(0.1);
  EXPECT_TRUE(done.IsDone());
  EXPECT_EQ(tutorial->activated, 1);
}

}  // namespace
}  // namespace Game
