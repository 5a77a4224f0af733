/*
 * Runs the frame loop without real waiting: the sleeper sets a manual clock straight to the
 * planned time, so pacing can be read off that clock.
 */
#include "engine/loop/FrameLoop.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class FrameLoopTest : public ::testing::Test {
 protected:
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  Engine engine{EngineSettings{clock}};
  // Declared last because its initialiser binds the engine.
  FrameLoop loop{engine, [this](double until) { clock->Set(until); }};
};

TEST_F(FrameLoopTest, StopsAtTheFrameOrTimeLimitPacedToTheTargetRate) {
  EXPECT_EQ(loop.Run({.frames = 5, .seconds = {}}), 5);
  engine.SetTargetFrameRate(10);
  const double before = clock->RealtimeSeconds();
  // At 0.1 s a frame, ten sleeps use up the one-second limit.
  EXPECT_EQ(loop.Run({.frames = {}, .seconds = 1.0}), 10);
  EXPECT_NEAR(clock->RealtimeSeconds() - before, 1.0, 1e-9);
}

TEST_F(FrameLoopTest, QuitEndsTheLoopAfterTheFrameAndNotifiesOnce) {
  int quitting = 0;
  engine.OnQuitting([&] { ++quitting; });
  engine.AddFrameHook(FramePhase::EndOfFrame, [&] {
    if (engine.GetTime().frameCount == 3) engine.RequestQuit();
  });
  EXPECT_EQ(loop.Run({}), 3);
  EXPECT_EQ(quitting, 1);
}

TEST_F(FrameLoopTest, NoFramesRunWhilePausedInTheBackground) {
  int pumps = 0;
  // With no limits given, the pump ends the run: it answers true four times and false on the fifth
  // call.
  FrameLoop paused(engine, [this](double until) { clock->Set(until); }, [&] { return ++pumps < 5; });
  engine.SetPaused(true);
  EXPECT_EQ(paused.Run({}), 0);
  engine.SetRunInBackground(true);
  pumps = 0;
  EXPECT_EQ(paused.Run({}), 4);
}

}  // namespace
}  // namespace engine
