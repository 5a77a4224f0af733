/*
 * Steps an engine by hand on a manual clock and checks what one frame does to time, hooks and
 * application state. Each test builds its own TestEngine, whose Frame() first advances the clock
 * by a fixed amount and then calls Step(). The Time functions read the current engine, so the test
 * engine has to be alive while they are called.
 */
#include "engine/loop/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(Engine, TimeScaleStopsScaledTimeOnly) {
  // A quarter second is exact in binary, so the sums below pick up no rounding.
  testing::TestEngine engine(0.25);
  engine.Frame();  // the first frame has no delta
  engine.Frame();
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
  Time::SetTimeScale(0);
  // Scaled time stays at the 0.25 gained in frame two, while unscaled time goes on: 0.25 + 4 *
  // 0.25 = 1.25.
  engine.Frames(4);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f);
  EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0.25);
  EXPECT_DOUBLE_EQ(Time::UnscaledTime(), 1.25);
  EXPECT_EQ(Time::FrameCount(), 6);
}

TEST(Engine, LongFramesAreClampedForScaledTime) {
  testing::TestEngine engine(2.0);
  engine.Frames(2);
  // The two-second step exceeds maximumDeltaTime, so the scaled delta is cut to a third of a
  // second.
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 2.0f);
}

TEST(Engine, HooksRunInTheirPhasesAndMayRemoveThemselves) {
  testing::TestEngine engine;
  std::vector<std::string> order;
  struct Script : Component {
    std::vector<std::string>* order;
    void Update() override { order->push_back("Update"); }
    void LateUpdate() override { order->push_back("LateUpdate"); }
  };
  GameObject::Create("s").AddComponent<Script>().order = &order;
  Engine::HookId once = 0;
  // Hooks are added in the reverse of their phase order, so the expected sequence must come from
  // the phases, not from registration.
  engine.Get().AddFrameHook(FramePhase::Render, [&] { order.push_back("Render"); });
  // The lambda captures `once` by reference because the id is assigned after the lambda is made;
  // frame two then has no EndOfFrame entry.
  once = engine.Get().AddFrameHook(FramePhase::EndOfFrame, [&] {
    order.push_back("EndOfFrame");
    engine.Get().RemoveFrameHook(once);
  });
  engine.Get().AddFrameHook(FramePhase::BeginFrame, [&] { order.push_back("BeginFrame"); });
  engine.Frames(2);
  EXPECT_THAT(order, ElementsAre("BeginFrame", "Update", "LateUpdate", "EndOfFrame", "Render", "BeginFrame",
                                 "Update", "LateUpdate", "Render"));
}

TEST(Engine, PauseFocusAndQuitReachListenersOnce) {
  testing::TestEngine engine;
  std::vector<std::string> events;
  engine.Get().OnPause([&](bool paused) { events.push_back(paused ? "pause" : "resume"); });
  engine.Get().OnFocus([&](bool focused) { events.push_back(focused ? "focus" : "blur"); });
  engine.Get().OnQuitting([&] { events.push_back("quit"); });
  engine.Get().SetPaused(true);
  // The repeated call changes nothing, so a single "pause" is expected.
  engine.Get().SetPaused(true);
  EXPECT_FALSE(engine.Get().ShouldRunFrames());
  engine.Get().SetRunInBackground(true);
  EXPECT_TRUE(engine.Get().ShouldRunFrames());
  engine.Get().SetPaused(false);
  engine.Get().SetFocused(false);
  engine.Get().NotifyQuitting();
  engine.Get().NotifyQuitting();
  EXPECT_THAT(events, ElementsAre("pause", "resume", "blur", "quit"));
}

}  // namespace
}  // namespace engine
