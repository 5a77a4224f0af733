// The mission views over a level: the moves view's count and the count-down's text and warning, and their
// templates' layout.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/Components/UiComponents.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/testing/LayoutCheck.h"
#include "game/Challenges/Missions/LimitedMovesTutorialWindow.h"
#include "game/Challenges/Missions/LimitedMovesView.h"
#include "game/Challenges/Missions/MissionTemplateTypes.h"
#include "game/Challenges/Missions/testing/MissionsRig.h"
#include "game/Shared/Challenges/LimitedTimeView.h"
#include "game/Shared/Views/Reminders/Reminder.h"
#include "game/Shared/Views/ShellViewTypes.h"
#include "game/Shared/Views/testing/WindowTestApp.h"
#include "game/Shared/testing/ShellDoubles.h"

namespace Game {
namespace {

// A clock the test sets; its events are fired by hand.
class TestClock final : public ILevelClock {
 public:
  // Derived from the two fields, so a test moves the time left by changing the count or the limit.
  float TimeLeft() const override { return limit - count; }
  float TimeCount() const override { return count; }
  float TimeLimit() const override { return limit; }
  engine::UiEvent<>& Started() override { return started; }
  engine::UiEvent<>& Ticked() override { return ticked; }
  engine::UiEvent<>& ReachedMaxTime() override { return reached; }
  // Works back from the time left to the count: with the limit at 60, TickAt(10) sets the count to
  // 50, and TimeLeft then returns 10. The count is set before the event fires, so listeners read
  // the new time.
  void TickAt(float left) {
    count = limit - left;
    ticked.Invoke();
  }

  float count = 0;
  float limit = 60;
  engine::UiEvent<> started;
  engine::UiEvent<> ticked;
  engine::UiEvent<> reached;
};

// Wires a real moves system and challenges provider to doubles for the level, the scenes and the
// clock. Tests drive them by firing signals or ticking the clock, then read the text and state of
// the opened view.
class MissionViewsTest : public ::testing::Test {
 protected:
  MissionViewsTest() {
    RegisterMissionTemplates(app_.Components());
    // Each entry is a pointer to a member function of the test app, called on app_ in the loop
    // body. The signals are declared before the two Initialize calls below.
    for (const auto declare : {&testing::WindowTestApp::Declare<LevelStarting>, &testing::WindowTestApp::Declare<LevelStarted>,
                               &testing::WindowTestApp::Declare<LevelRestarted>, &testing::WindowTestApp::Declare<LevelRestarting>,
                               &testing::WindowTestApp::Declare<LevelCompleting>, &testing::WindowTestApp::Declare<LevelFailing>,
                               &testing::WindowTestApp::Declare<LevelCompleted>, &testing::WindowTestApp::Declare<LevelFailed>,
                               &testing::WindowTestApp::Declare<SwitchToChallenges>,
                               &testing::WindowTestApp::Declare<SwitchFromChallenges>,
                               &testing::WindowTestApp::Declare<ChallengeStarting>,
                               &testing::WindowTestApp::Declare<ChallengeStarted>,
                               &testing::WindowTestApp::Declare<PrepareChallengeLevel>,
                               &testing::WindowTestApp::Declare<GameStatusChanged>,
                               &testing::WindowTestApp::Declare<RightBottleSelected>,
                               &testing::WindowTestApp::Declare<LevelNotCompleted>,
                               &testing::WindowTestApp::Declare<ChallengesTutorialWindowClosed>}) {
      (app_.*declare)();
    }
    challenges_->Initialize();
    moves_->Initialize();
    engine::DiContainer& c = app_.Container();
    // The container hands out the fixture's own instances, so an opened view follows the same
    // moves system and clock that the test drives.
    c.Bind<LimitedMovesSystem>().FromInstance(moves_);
    c.Bind<IChallengesLevelProvider>().FromInstance(challenges_);
    c.Bind<ILevelClock>().FromInstance(clock_);
  }

  // Members are built in the order of declaration: app_ comes first because signals_ is resolved
  // from its container, and moves_ comes after the providers and the level it is given. Moving one
  // above what it uses would pass on an unbuilt object.
  testing::WindowTestApp app_{"UI/LimitedMovesView", "UI/LimitedTimeView", "UI/LimitedMovesTutorialWindow"};
  std::shared_ptr<engine::SignalBus> signals_ = app_.Container().Resolve<engine::SignalBus>();
  std::shared_ptr<testing::TestScenes> scenes_ = std::make_shared<testing::TestScenes>();
  std::shared_ptr<ChallengesLevelProvider> challenges_ = std::make_shared<ChallengesLevelProvider>(signals_, scenes_);
  // Sort mode is set up front, since the tests outside challenges rely on the sort level's own
  // limit.
  std::shared_ptr<testing::TestLevelProvider> levels_ = [] {
    auto levels = std::make_shared<testing::TestLevelProvider>();
    levels->mode = GameMode::Sort;
    return levels;
  }();
  std::shared_ptr<testing::TestMissionLevel> level_ = std::make_shared<testing::TestMissionLevel>();
  std::shared_ptr<LimitedMovesSystem> moves_ = std::make_shared<LimitedMovesSystem>(LimitedMovesSystem::Parts{
      signals_, challenges_, std::make_shared<GameStatusProvider>(app_.Container(), signals_), levels_, level_, {}});
  std::shared_ptr<TestClock> clock_ = std::make_shared<TestClock>();
};

TEST_F(MissionViewsTest, TheMovesViewCountsDownToOneMoveAndClosesOverALevelWithoutALimit) {
  // The limit goes into the level before the start signals, so it is in place when the moves
  // system handles them.
  level_->LimitSortLevel(2);
  signals_->Fire<LevelStarting>();
  signals_->Fire<LevelStarted>();
  auto& view = app_.Open<LimitedMovesView>();
  EXPECT_EQ(view.MovesTextElement()->GetText(), "2 Moves");
  // Only a selection carrying true costs a move: the count stays at 2 after false and drops to 1
  // after true.
  signals_->Fire(RightBottleSelected{false});
  EXPECT_EQ(view.MovesTextElement()->GetText(), "2 Moves");
  signals_->Fire(RightBottleSelected{true});
  EXPECT_EQ(view.MovesTextElement()->GetText(), "1 Moves");

  // The limit is switched off in the same content and the level started again with the view still
  // open. The lookup follows a frame, by which time the view must be gone.
  level_->sortContent->Parameters.Moves.IsEnabled = 0;
  signals_->Fire<LevelStarting>();
  signals_->Fire<LevelStarted>();
  app_.Engine().Frame();
  EXPECT_EQ(app_.Windows().FindWindow<LimitedMovesView>(), nullptr);
}

TEST_F(MissionViewsTest, TheCountDownShowsWholeSecondsAndWarnsUnderTenSecondsUntilExtraTimeLiftsIt) {
  auto& view = app_.Open<LimitedTimeView>();
  engine::Text& text = *view.TimeTextElement();
  // Seconds are cut, not rounded: 59.9 s left reads 00:59.
  clock_->TickAt(59.9F);
  EXPECT_EQ(text.GetText(), "00:59");
  EXPECT_FALSE(view.IsWarning());
  // The bound itself counts: at exactly 10 s left the warning is already on.
  clock_->TickAt(10.0F);
  EXPECT_TRUE(view.IsWarning());
  // The warning is not latched; a tick with more than 10 s left takes it off again.
  clock_->TickAt(25.0F);  // 15 s of extra time
  EXPECT_FALSE(view.IsWarning());
  clock_->TickAt(3.0F);
  // The clock still holds 3 s left here, so it is the event, not the time, that must end the
  // warning.
  clock_->reached.Invoke();
  EXPECT_FALSE(view.IsWarning());
}

// Adds a running challenge limited to 10 moves and a trace of the input and closing signals. The
// traces are set before a test opens its window, so they hold the whole sequence.
class MovesTutorialTest : public MissionViewsTest {
 protected:
  MovesTutorialTest() {
    app_.Trace<BlockInput>("BlockInput");
    app_.Trace<ResumeInput>("ResumeInput");
    app_.Trace<ChallengesTutorialWindowClosed>("ChallengesTutorialWindowClosed");
    scenes_->sort = true;
    auto config = std::make_shared<ChallengeConfig>(testing::ChallengesRig::Record("c1"));
    // The mission is replaced before the config is sent with ChallengeStarting, so listeners see
    // the limit of 10.
    config->Mission = {ChallengeType::LimitedMoves, 10};
    signals_->Fire<SwitchToChallenges>();
    signals_->Fire(ChallengeStarting{config});
  }
  // Runs at most 120 frames and returns early once the window is gone. Running out of frames fails
  // nothing here, so the caller must check that the window closed.
  void TapAndWait(LimitedMovesTutorialWindow& window) {
    app_.Press(window, "Content/Panel/Button");
    for (int frame = 0; frame < 120 && app_.Windows().FindWindow<LimitedMovesTutorialWindow>() != nullptr; ++frame) {
      app_.Engine().Frame();
    }
  }
};

TEST_F(MovesTutorialTest, ATapFliesTheMovesIntoTheHiddenMovesViewWhichBumpsAndInputReturns) {
  // The moves view has to be open before the tutorial window, which hides it and later flies the
  // moves text into it.
  auto& view = app_.Open<LimitedMovesView>();
  auto& window = app_.Open<LimitedMovesTutorialWindow>();
  EXPECT_FALSE(view.GetGameObject().ActiveSelf());
  EXPECT_EQ(window.movesText->GetText(), "10 Moves");
  app_.Press(window, "Content/Panel/Button");
  bool bumped = false;
  // The bump lasts only a short while, so it is looked for after each frame and the loop stops at
  // the first one that shows it. A single check at the end could miss it.
  for (int frame = 0; frame < 120 && !bumped; ++frame) {
    app_.Engine().Frame();
    bumped = view.GetGameObject().ActiveSelf() && view.MovesTextBump()->IsPlaying();
  }
  EXPECT_TRUE(bumped);
  // The window may outlive the start of the bump, so it gets up to 60 more frames to close.
  for (int frame = 0; frame < 60 && app_.Windows().FindWindow<LimitedMovesTutorialWindow>() != nullptr; ++frame) {
    app_.Engine().Frame();
  }
  EXPECT_EQ(app_.Windows().FindWindow<LimitedMovesTutorialWindow>(), nullptr);
  EXPECT_TRUE(view.GetGameObject().ActiveSelf());
  // Compares the whole list, so a repeated signal or another order fails too: input must return
  // before the closing is announced.
  EXPECT_EQ(app_.trace, (std::vector<std::string>{"BlockInput", "ResumeInput", "ChallengesTutorialWindowClosed"}));
}

// With no view to fly to, the tap must still end in the same three signals, or input would stay
// blocked.
TEST_F(MovesTutorialTest, WithoutAMovesViewTheTapFadesTheWindowAndClosesIt) {
  auto& window = app_.Open<LimitedMovesTutorialWindow>();
  TapAndWait(window);
  EXPECT_EQ(app_.Windows().FindWindow<LimitedMovesTutorialWindow>(), nullptr);
  EXPECT_EQ(app_.trace, (std::vector<std::string>{"BlockInput", "ResumeInput", "ChallengesTutorialWindowClosed"}));
}

// Uses a registry of its own instead of the fixture's app, so the engine, framework, shell and
// reminder types are registered by hand beside the missions' own. Each template is checked on each
// standard screen, and a failure names the pair.
TEST(MissionTemplatesTest, LayOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  engine::UiTemplateTypes::Register(registry);
  Corvath::Ui::UiTemplateTypes::RegisterFrameworkTypes(registry);
  Corvath::Ui::RegisterUiComponents(registry);
  RegisterShellViews(registry);
  RegisterReminderTemplates(registry);
  RegisterMissionTemplates(registry);
  for (const char* path : {"UI/LimitedMovesView", "UI/LimitedTimeView", "UI/LimitedMovesTutorialWindow"}) {
    for (const auto& screen : Corvath::Ui::testing::StandardLayoutScreens()) {
      EXPECT_THAT(Corvath::Ui::testing::CheckTemplateLayout(path, registry, screen), ::testing::IsEmpty())
          << path << " on " << screen.Describe();
    }
  }
}

}  // namespace
}  // namespace Game
