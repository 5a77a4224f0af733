/*
 * Drives InputProvider through a real engine input and checks which play events come out and in
 * what order. The fixture initialises the provider, tests feed pointer events to the input's sink,
 * and stepping the test engine delivers them. Recorder subscribes to the provider's events and
 * turns each into a line of text for comparison. The last tests cover DragInfo's angles and text
 * and a failing InputActions set-up.
 */
#include "framework/Shared/Input/InputProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/testing/LogCapture.h"
#include "engine/loop/testing/TestEngine.h"

namespace VelloricGames::Input {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Truncates to whole pixels, so 100.5 reads as 100; the half-pixel test therefore compares the
// floats themselves.
std::string Text(engine::Vector2 v) {
  return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y));
}

// Every play event as one line, in the order they came.
struct Recorder {
  // The subscriptions capture `this` and are not removed, so a Recorder must stay in place while
  // events can still be raised.
  explicit Recorder(IInputProvider& input) {
    Positions(input.OnTap(), "tap");
    Positions(input.OnPointerDown(), "down");
    Positions(input.OnPointerMove(), "move");
    Positions(input.OnPointerUp(), "up");
    Drags(input.OnDragStart(), "dragStart");
    Drags(input.OnDrag(), "drag");
    Drags(input.OnDragEnd(), "dragEnd");
    Drags(input.OnLongTap(), "longTap");
  }
  void Positions(PointerEvent& event, std::string name) {
    event.Add([this, name](engine::Vector2 at) { lines.push_back(name + " " + Text(at)); });
  }
  void Drags(DragEvent& event, std::string name) {
    // A line holds the name, the start, the step's delta after "d" and the overall delta after
    // "o", as in "drag 100,100 d50,0 o100,0".
    event.Add([this, name](const DragInfo& drag) {
      lines.push_back(name + " " + Text(drag.StartPosition()) + " d" + Text(drag.Delta()) + " o" +
                      Text(drag.OverallDelta()));
    });
  }
  // Empties the record while returning it, so the next Take shows only what came after.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
  std::vector<std::string> lines;
};

class InputProviderTest : public ::testing::Test {
 protected:
  InputProviderTest() : input_(engine_.Get()) {
    // Initialize takes engine::Input::Current(), so input_ has to be constructed by then.
    provider_.Initialize();
    // The pointer rests at the origin of the tests' gestures, so presses there move nothing.
    Sink().PointerMove({100, 100});
    engine_.Frame();
  }
  engine::InputSink& Sink() { return input_.Sink(); }

  // The order of these members matters: input_ is built on engine_, and provider_ is destroyed
  // before input_, whose actions its destructor still uses.
  engine::testing::TestEngine engine_;
  engine::Input input_;
  InputProvider provider_;
  Recorder recorder_{provider_};
};

TEST_F(InputProviderTest, AQuickTapInOnePlaceRaisesPressDragStartTapReleaseDragEndAndLongTap) {
  // recorder_ subscribed before the fixture's constructor body moved the pointer, so this drops
  // what that set-up recorded.
  recorder_.Take();
  Sink().PointerDown({100, 100});
  Sink().PointerUp({100, 100});
  engine_.Frame();
  // Press and release fall within one frame, yet the whole sequence is raised, with the tap
  // between drag start and pointer up.
  EXPECT_THAT(recorder_.Take(), ElementsAre("down 100,100", "dragStart 100,100 d0,0 o0,0", "tap 100,100", "up 100,100",
                                            "dragEnd 100,100 d0,0 o0,0", "longTap 100,100 d0,0 o0,0"));
}

// Held past the tap time: a quicker drag would also count as a tap, as the tap interaction reports it.
TEST_F(InputProviderTest, ADragMovesEveryFrameAndEndsWithoutTapOrLongTap) {
  recorder_.Take();
  Sink().PointerDown({100, 100});
  engine_.Seconds(0.3);
  // One move per frame. The start stays at 100 while each delta counts from the step before: 50,
  // 50, 100, adding up to 50, 100, 200.
  for (const float x : {150.f, 200.f, 300.f}) {
    Sink().PointerMove({x, 100});
    engine_.Frame();
  }
  Sink().PointerUp({300, 100});
  engine_.Frame();
  EXPECT_THAT(recorder_.Take(),
              ElementsAre("down 100,100", "dragStart 100,100 d0,0 o0,0", "move 150,100", "drag 100,100 d50,0 o50,0",
                          "move 200,100", "drag 100,100 d50,0 o100,0", "move 300,100", "drag 100,100 d100,0 o200,0",
                          "up 300,100", "dragEnd 100,100 d0,0 o200,0"));
}

TEST_F(InputProviderTest, AHoldInPlacePastTheTapTimeIsALongTapAndNoTap) {
  recorder_.Take();
  Sink().PointerDown({100, 100});
  engine_.Seconds(1.0);
  Sink().PointerUp({100, 100});
  engine_.Frame();
  EXPECT_THAT(recorder_.Take(), ElementsAre("down 100,100", "dragStart 100,100 d0,0 o0,0", "up 100,100",
                                            "dragEnd 100,100 d0,0 o0,0", "longTap 100,100 d0,0 o0,0"));
}

TEST_F(InputProviderTest, HalfAPixelOfMovementIsADragAndNoLongerALongTap) {
  std::vector<DragInfo> drags;
  provider_.OnDrag().Add([&](const DragInfo& drag) { drags.push_back(drag); });
  int longTaps = 0;
  provider_.OnLongTap().Add([&](const DragInfo&) { ++longTaps; });
  Sink().PointerDown({100, 100});
  engine_.Frame();
  Sink().PointerMove({100.5f, 100});
  Sink().PointerUp({100.5f, 100});
  engine_.Frame();
  // ASSERT stops the test here if no drag came, because the next line reads drags[0].
  ASSERT_EQ(drags.size(), 1u);
  EXPECT_FLOAT_EQ(drags[0].Delta().x, 0.5f);
  // The release lies 0.5 from the press on x, over the 0.01 that CheckLongTap allows.
  EXPECT_EQ(longTaps, 0);
}

TEST_F(InputProviderTest, MovingWithoutAPressRaisesPointerMoveOnly) {
  // Without a press no drag is stored, so ContinueDrag returns early and only the move line
  // appears.
  recorder_.Take();
  Sink().PointerMove({400, 500});
  engine_.Frame();
  EXPECT_THAT(recorder_.Take(), ElementsAre("move 400,500"));
  EXPECT_EQ(provider_.PointerPosition(), (engine::Vector2{400, 500}));
}

TEST_F(InputProviderTest, DisablingEndsARunningDragAtOnceAndEnablingDoesNotResumeIt) {
  // The capture has to exist before Disable and Enable write the lines checked below.
  engine::testing::LogCapture log(engine::LogLevel::Info);
  Sink().PointerDown({100, 100});
  engine_.Frame();
  Sink().PointerMove({180, 100});
  engine_.Frame();
  recorder_.Take();

  provider_.Disable();
  // No frame is stepped in between, which shows that the cancel happens inside Disable. The drag
  // had already reached 180, so the last delta is 0 and the overall one 80, too far for a long
  // tap.
  EXPECT_THAT(recorder_.Take(), ElementsAre("up 180,100", "dragEnd 100,100 d0,0 o80,0"));

  Sink().PointerMove({250, 100});
  engine_.Frame();
  EXPECT_THAT(recorder_.Take(), IsEmpty());

  provider_.Enable();
  Sink().PointerMove({300, 100});
  Sink().PointerUp({300, 100});  // the release of the press made before the disable
  engine_.Frame();
  // The move is reported again, but the earlier drag was cleared by the disable and the old press
  // is not picked up, so neither a drag nor an up follows.
  EXPECT_THAT(recorder_.Take(), ElementsAre("move 300,100"));
  EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::HasSubstr("InputProvider.Disable")));
  EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::HasSubstr("InputProvider.Enable")));

  Sink().PointerDown({300, 100});
  Sink().PointerUp({300, 100});
  engine_.Frame();
  // The six are down, drag start, tap, up, drag end and long tap; the pointer already rests at
  // 300, so no move joins them.
  EXPECT_EQ(recorder_.Take().size(), 6u);  // a fresh tap works again
}

TEST(DragInfoTest, RotationsAreSignedDegreesAboutAPoint) {
  const DragInfo start = DragInfo::CreateInitialDrag({10, 0});
  const DragInfo quarter = DragInfo::UpdateDrag(start, {0, 10});
  const DragInfo back = DragInfo::UpdateDrag(quarter, {10, 0});
  EXPECT_NEAR(quarter.GetOverallRotation({0, 0}), 90, 1e-4);
  // From (0, 10) to (10, 0) the cross product is 0 * 0 - 10 * 10 = -100, hence the minus sign.
  // Overall, the drag is back at its start, so that angle is 0.
  EXPECT_NEAR(back.GetDeltaRotation({0, 0}), -90, 1e-4);
  EXPECT_NEAR(back.GetOverallRotation({0, 0}), 0, 1e-4);
  // The vector from the point to the start has length 0, so SignedAngle returns exactly 0 and no
  // tolerance is needed.
  EXPECT_EQ(quarter.GetOverallRotation({10, 0}), 0);  // about the start point itself
  EXPECT_EQ(quarter.ToString(),
            "(DragInfo) start position: (10.00, 0.00), previous position: (10.00, 0.00), current position: (0.00, "
            "10.00), delta: (-10.00, 10.00), overall delta: (-10.00, 10.00)");
}

TEST(InputActionsTest, AMissingActionFailsTheSetUp) {
  engine::testing::TestEngine engine;
  engine::Input input(engine.Get());
  // The actions list holds Tap but not PointerMove, which the constructor makes first, so the
  // lookup by name throws before the empty bindings are read.
  const std::string text = R"({"maps": [{"name": "Gameplay", "actions": [{"name": "Tap"}], "bindings": []}],
                                "controlSchemes": [{"name": "Touchscreen", "bindingGroup": "Touchscreen"}]})";
  EXPECT_THROW(InputActions(input, InputActions::kTouchscreen, text), std::out_of_range);
}

}  // namespace
}  // namespace VelloricGames::Input
