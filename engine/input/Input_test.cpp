/*
 * Checks the input code at two levels. The first test drives an InputState by hand, calling
 * BeginFrame itself; the fixture tests feed the sink of an Input and step a test engine, then
 * compare a log of the callbacks, so both their order and their times are checked.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/testing/TestEngine.h"

namespace engine {
namespace {

TEST(InputStateTest, EventsWithinOneFrameAllCount) {
  InputState state;
  state.PointerDown({10, 20});
  state.PointerUp({12, 22});
  state.KeyDown("Control");
  state.KeyDown("c");
  state.KeyUp("c");
  state.TextInput("hé");
  state.BeginFrame();

  EXPECT_TRUE(state.PointerPressedThisFrame());
  EXPECT_TRUE(state.PointerReleasedThisFrame());
  EXPECT_FALSE(state.PointerHeld());
  EXPECT_EQ(state.PointerPosition(), (Vector2{12, 22}));
  EXPECT_EQ(state.PointerEvents().size(), 2u);
  EXPECT_TRUE(state.GetKey("ctrl"));
  EXPECT_TRUE(state.GetKeyDown("ctrl"));
  EXPECT_TRUE(state.GetKey("c"));
  EXPECT_TRUE(state.GetKeyDown("C"));
  EXPECT_TRUE(state.GetKeyUp("c"));
  EXPECT_EQ(state.TextThisFrame(), "hé");

  state.PointerDown({5, 5});
  EXPECT_FALSE(state.PointerHeld()) << "events wait for the next frame";
  state.BeginFrame();
  EXPECT_TRUE(state.PointerHeld());
  EXPECT_TRUE(state.PointerPressedThisFrame());
  EXPECT_FALSE(state.PointerReleasedThisFrame());
  // No release of ctrl was fed, so it stays held across frames without counting as pressed again.
  EXPECT_TRUE(state.GetKey("ctrl"));
  EXPECT_FALSE(state.GetKeyDown("ctrl"));
  EXPECT_FALSE(state.GetKey("c"));
  EXPECT_EQ(state.TextThisFrame(), "");

  state.BeginFrame();
  EXPECT_TRUE(state.PointerHeld());
  EXPECT_FALSE(state.PointerPressedThisFrame());
}

// Records each phase of three actions that share one pointer. Log lines within a step follow the
// order in which the actions are added here.
class ActionMapTest : public ::testing::Test {
 protected:
  ActionMapTest() : input(engine.Get()), map(input.AddActionMap("Gameplay")) {
    Watch(map.AddAction("PointerMove", InputBinding::PointerPosition));
    Watch(map.AddAction("Tap", InputBinding::PointerPress, InputInteraction::Tap));
    Watch(map.AddAction("Hold", InputBinding::PointerPress, InputInteraction::Hold, 0.5));
  }

  void Watch(InputAction& action) {
    auto record = [this](const char* phase) {
      return [this, phase](const InputActionContext& context) {
        // Adding 0.5 before the cast rounds to the nearest tenth, so a time slightly under 0.7
        // still logs as 7.
        log.push_back(context.action.Name() + " " + phase + " " + std::to_string(static_cast<int>(context.time * 10 + 0.5)));
      };
    };
    action.OnStarted(record("started"));
    action.OnPerformed(record("performed"));
    action.OnCanceled(record("canceled"));
  }

  // Declared before input, which takes the engine in its constructor and removes its hook from it
  // when destroyed.
  testing::TestEngine engine{0.1};
  Input input;
  InputActionMap& map;
  std::vector<std::string> log;  // "action phase tenths-of-a-second"
};

TEST_F(ActionMapTest, PressTapAndHoldFollowTheirTimes) {
  input.Sink().PointerDown({1, 1});
  engine.Frame();  // t = 0.1
  engine.Frames(6);  // t = 0.7
  input.Sink().PointerUp({1, 1});
  engine.Frame();
  // Pressed at 0.1, the tap is exactly 0.2 old at 0.3 and is canceled one frame later, at 0.4; the
  // hold of 0.5 ripens at 0.6. The release comes at 0.8, at an unchanged position, so PointerMove
  // stays silent.
  EXPECT_EQ(log, (std::vector<std::string>{"PointerMove performed 1", "Tap started 1", "Hold started 1", "Tap canceled 4",
                                           "Hold performed 6", "Hold canceled 8"}));

  log.clear();
  input.Sink().PointerDown({1, 1});
  input.Sink().PointerUp({1, 1});
  engine.Frame();  // a tap within one frame
  // Both actions see the press before either sees the release. PointerMove last performed at the
  // same point, so it adds nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"Tap started 9", "Hold started 9", "Tap performed 9", "Hold canceled 9"}));
}

TEST_F(ActionMapTest, DisablingCancelsAPressAndEnablingDoesNotResumeIt) {
  input.Sink().PointerDown({1, 1});
  engine.Frame();
  log.clear();
  map.Disable();
  // The cancel comes outside a frame and so carries the time of the last one, 0.1. PointerMove was
  // back in Waiting and has nothing to cancel.
  EXPECT_EQ(log, (std::vector<std::string>{"Tap canceled 1", "Hold canceled 1"}));

  log.clear();
  input.Sink().PointerMove({5, 5});
  engine.Frame();
  map.Enable();
  engine.Frames(10);
  input.Sink().PointerUp({5, 5});
  engine.Frame();
  // The move to {5, 5} came while the map was off, so PointerMove first sees that position with
  // the release at 1.3. Tap and Hold forgot their press on disabling and ignore the release.
  EXPECT_EQ(log, (std::vector<std::string>{"PointerMove performed 13"}));

  EXPECT_THROW(map.Action("Jump"), std::out_of_range);
  EXPECT_EQ(&input.ActionMap("Gameplay"), &map);
}

}  // namespace
}  // namespace engine
