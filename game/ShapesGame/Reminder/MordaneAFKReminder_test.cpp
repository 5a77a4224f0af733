/*
 * Drives the reminder with signals, drags and a stepped clock, and records the Remind and
 * StopRemind it sends, in order. The fixture enters the shapes mode before each test, so the
 * triggers are already hooked. Since each handled trigger sends one StopRemind, the trace shows
 * both which triggers were heard and whether a wait ran out.
 */
#include "game/ShapesGame/Reminder/MordaneAFKReminder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Shared/Input/testing/CountingInput.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/testing/ShellDoubles.h"

namespace Game::Shapes {
namespace {

using ::testing::ElementsAre;

// Answers the hints question with a flag that a test can switch.
class TestHintedFigures final : public IHintedFiguresState {
 public:
  bool NotHintedFiguresNotOnPositions() const override { return unsolved; }
  bool unsolved = true;
};

// The idle reminder on the manual clock: `MordaneDelay` is 2 s; frames of 0.25 s.
class MordaneAFKReminderTest : public ::testing::Test {
 protected:
  MordaneAFKReminderTest() {
    engine_.Frame();
    // Signals are declared before anything subscribes to them or fires them.
    signals_->DeclareSignal<Flow::SwitchToMordane>();
    signals_->DeclareSignal<Flow::SwitchToSort>();
    signals_->DeclareSignal<Flow::SwitchToJigsawGallery>();
    signals_->DeclareSignal<SwitchingToHome>();
    signals_->DeclareSignal<LevelCreated>();
    signals_->DeclareSignal<LevelCompleting>();
    signals_->DeclareSignal<RemindedButtonClicked>();
    signals_->DeclareSignal<Remind>();
    signals_->DeclareSignal<StopRemind>();
    reminds_.push_back(signals_->Subscribe<Remind>([this] { trace_.push_back("Remind"); }));
    reminds_.push_back(signals_->Subscribe<StopRemind>([this] { trace_.push_back("StopRemind"); }));
    reminder_.Initialize();
    signals_->Fire<Flow::SwitchToMordane>();
  }
  void Drag() { input_->OnDragStart().Invoke(VelloricGames::Input::DragInfo::CreateInitialDrag({1, 1})); }

  engine::testing::TestEngine engine_{0.25};
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  std::shared_ptr<VelloricGames::Input::testing::CountingInput> input_ =
      std::make_shared<VelloricGames::Input::testing::CountingInput>();
  std::shared_ptr<TestHintedFigures> hints_ = std::make_shared<TestHintedFigures>();
  std::shared_ptr<Game::testing::TestLevelProvider> levels_ = std::make_shared<Game::testing::TestLevelProvider>();
  // Declared after the bus, input, hints and levels because it is built from them, and members are
  // initialised in order of declaration.
  MordaneAFKReminder reminder_{signals_, input_, {hints_},
                               std::make_shared<AFKReminderSettings>(AFKReminderSettings{2.0f, 9.0f}), levels_};
  std::vector<std::string> trace_;
  std::vector<engine::Subscription> reminds_;
};

TEST_F(MordaneAFKReminderTest, DragsPostponeItAndItFiresOnceUntilTheNextTrigger) {
  signals_->Fire<LevelCreated>();
  for (int drag = 0; drag < 4; ++drag) {
    engine_.Seconds(1.5);
    Drag();
  }
  // One from the new level and four from the drags. Six seconds have passed, but never 2 without a
  // trigger, so there is no Remind.
  EXPECT_THAT(trace_, ElementsAre("StopRemind", "StopRemind", "StopRemind", "StopRemind", "StopRemind"));
  // The 2 second delay plus one frame of 0.25. The six seconds after it show that the reminder
  // does not repeat by itself.
  engine_.Seconds(2.25);
  engine_.Seconds(6);
  EXPECT_EQ(std::ranges::count(trace_, "Remind"), 1);

  // A press on the bumping button waits again from zero.
  trace_.clear();
  signals_->Fire<RemindedButtonClicked>();
  engine_.Seconds(2.25);
  EXPECT_THAT(trace_, ElementsAre("StopRemind", "Remind"));
}

TEST_F(MordaneAFKReminderTest, CompletionAndTheLevelsOwnStateStopIt) {
  struct Case {
    const char* name;
    bool tutorial;
    bool unsolved;
  };
  // Either condition is enough to stop it: the first case has pieces out on a tutorial level, the
  // second a normal level with no unhinted piece out.
  for (const Case& c : {Case{"tutorial level", true, true}, Case{"only hinted pieces out", false, false}}) {
    SCOPED_TRACE(c.name);
    trace_.clear();
    levels_->tutorial = c.tutorial;
    hints_->unsolved = c.unsolved;
    signals_->Fire<LevelCreated>();
    Drag();
    engine_.Seconds(5);
    // The new level and the drag each send a stop, and five seconds bring no Remind because no
    // wait was started.
    EXPECT_THAT(trace_, ElementsAre("StopRemind", "StopRemind"));
  }

  trace_.clear();
  levels_->tutorial = false;
  hints_->unsolved = true;
  signals_->Fire<LevelCreated>();
  engine_.Seconds(1);
  signals_->Fire<LevelCompleting>();
  engine_.Seconds(5);
  // The first stop comes from the new level starting its wait, the second from completion, which
  // ends that wait after 1 of its 2 seconds.
  EXPECT_THAT(trace_, ElementsAre("StopRemind", "StopRemind"));
}

TEST_F(MordaneAFKReminderTest, LeavingTheModeUnhooksItButAPendingCallStillFiresOnce) {
  signals_->Fire<LevelCreated>();
  engine_.Seconds(1);
  signals_->Fire<SwitchingToHome>();
  trace_.clear();
  // Neither this drag nor the new level below may leave a StopRemind in the trace, as both hooks
  // are gone.
  Drag();
  signals_->Fire<LevelCreated>();
  // Together with the second before leaving this makes 2.25, just past the delay of the wait
  // started in the mode.
  engine_.Seconds(1.25);
  EXPECT_THAT(trace_, ElementsAre("Remind"));
  engine_.Seconds(5);
  EXPECT_THAT(trace_, ElementsAre("Remind"));

  // Entering twice hooks it once.
  signals_->Fire<Flow::SwitchToMordane>();
  signals_->Fire<Flow::SwitchToMordane>();
  trace_.clear();
  Drag();
  // Double hooking would give two stops for the one drag.
  EXPECT_THAT(trace_, ElementsAre("StopRemind"));
}

}  // namespace
}  // namespace Game::Shapes
