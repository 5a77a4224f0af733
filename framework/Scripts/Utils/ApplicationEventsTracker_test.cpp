/*
 * Drives the tracker through a test engine, or by calling its methods directly, and records log
 * lines and subscriber calls to compare their order. The final test covers RoutineProvider
 * instead, checking that a stopped routine takes no further steps.
 */
#include "framework/Scripts/Utils/ApplicationEventsTracker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "framework/Scripts/Utils/RoutineProvider.h"

namespace Corvath::Utils {
namespace {

using ::testing::ElementsAre;

class ApplicationEventsTrackerTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;
  std::vector<std::string> calls;
  // The member order matters: log exists before the listener that writes to it, and engine before
  // the tracker, whose Awake asks for the current engine.
  engine::ScopedLogListener listener{[this](const engine::LogEntry& e) { log.push_back(e.message); }};
  engine::testing::TestEngine engine;
  ApplicationEventsTracker& tracker = engine::GameObject::Create("tracker").AddComponent<ApplicationEventsTracker>();
};

TEST_F(ApplicationEventsTrackerTest, ForwardsPauseFocusAndQuitInSubscriptionOrderAfterLogging) {
  tracker.SubscribeApplicationPause([&](bool p) { calls.push_back(std::string("first ") + (p ? "true" : "false")); });
  tracker.SubscribeApplicationPause([&](bool p) { calls.push_back(std::string("second ") + (p ? "true" : "false")); });
  tracker.SubscribeApplicationQuitting([&] { calls.push_back("quit"); });
  engine.Get().SetPaused(true);
  engine.Get().SetPaused(false);
  engine.Get().SetFocused(false);
  engine.Get().NotifyQuitting();
  // Focus has no subscriber here, so it appears only in the log.
  EXPECT_THAT(calls, ElementsAre("first true", "second true", "first false", "second false", "quit"));
  EXPECT_THAT(log, ElementsAre("Application paused <color=blue>True</color>", "Application paused <color=blue>False</color>",
                               "Application has focus False", "Application quitting"));
}

// Both subscriptions hold the same lambda, so only the returned id can tell them apart.
TEST_F(ApplicationEventsTrackerTest, UnsubscribingOneOfTwoEqualSubscriptionsLeavesTheOther) {
  auto callback = [&](bool) { calls.push_back("called"); };
  const auto first = tracker.SubscribeApplicationFocus(callback);
  tracker.SubscribeApplicationFocus(callback);
  tracker.UnsubscribeApplicationFocus(first);
  tracker.OnApplicationFocus(true);
  EXPECT_THAT(calls, ElementsAre("called"));
}

// The exception passes through Invoke and out of OnApplicationPause, so it reaches whoever raised
// the event.
TEST_F(ApplicationEventsTrackerTest, AThrowingSubscriberStopsTheOnesAfterIt) {
  tracker.SubscribeApplicationPause([](bool) { throw std::runtime_error("subscriber failed"); });
  tracker.SubscribeApplicationPause([&](bool) { calls.push_back("after"); });
  EXPECT_THROW(tracker.OnApplicationPause(true), std::runtime_error);
  EXPECT_TRUE(calls.empty());
}

TEST(RoutineProvider, RunsAndStopsRoutinesForServices) {
  engine::testing::TestEngine engine;
  auto& provider = engine::GameObject::Create("routines").AddComponent<RoutineProvider>();
  IRoutineProvider& routines = provider;
  int steps = 0;
  // A coroutine lambda reads its captures through the closure object, so counting must stay alive
  // while the routine runs.
  auto counting = [&]() -> engine::Routine {
    while (true) {
      ++steps;
      co_yield nullptr;
    }
  };
  auto handle = routines.StartRoutine(counting());
  engine.Frames(2);
  routines.StopRoutine(handle);
  engine.Frames(2);
  // One step at the start and one in each of the first two frames make 3; the two frames after
  // StopRoutine add none.
  EXPECT_EQ(steps, 3);
}

}  // namespace
}  // namespace Corvath::Utils
